-- Links of the more-games window, by row title; an empty or missing link leaves its row out.
a24_gamelinks = {
  veldra_5 = "",
  veldra_4 = "",
  veldra_3 = "",
  veldra_2 = "",
  veldra_1 = "",
}
