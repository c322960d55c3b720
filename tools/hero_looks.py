"""One look per character, shared by every tool that draws them: the heroes' busts in their
windows, the speakers of the map's meetings, the heroes' portraits on the level's panel and the
extras' hero pages. Each hero: robe, hair, skin and the gem of the clasp or circlet.

Tamsin (h01) is Maren's young pupil of the comics: a blue tunic, orange hair, no beard."""

HEROES = {
    "h01": ((40, 110, 170), (226, 122, 48), (246, 206, 170), (230, 159, 0)),    # Tamsin
    "h02": ((60, 120, 200), (40, 30, 26), (236, 190, 150), (90, 200, 250)),     # Bram
    "h03": ((70, 150, 80), (232, 200, 90), (250, 214, 180), (120, 230, 110)),   # Liora
    "h04": ((150, 60, 140), (30, 24, 40), (200, 150, 110), (240, 120, 230)),    # Orsk
    "h05": ((220, 170, 50), (250, 236, 200), (248, 206, 170), (255, 240, 120)),  # Ysolde
    "h06": ((110, 80, 60), (120, 60, 30), (226, 176, 136), (250, 170, 60)),     # Kestrel
    "h07": ((40, 60, 110), (220, 220, 230), (240, 200, 170), (170, 220, 255)),  # Vane
}
HERO_IDS = sorted(HEROES)
# Only Kestrel wears a beard.
BEARDED = {"h06"}

# Old Maren, the mentor, as the comics and the tips draw her: a purple hood and robe, white hair.
MAREN_HOOD = ((150, 100, 200), (90, 50, 140))
MAREN_ROBE = (110, 70, 160)
MAREN_HAIR = (230, 230, 236)
MAREN_SKIN = (246, 206, 170)
