// Axis-aligned rectangle of the platform layer; "clean" means empty, grown by Encapsulate.
#pragma once

// Grows a bounding box from points and tests against it; while clean is set, the first point given
// to Encapsulate replaces the stored coordinates.
struct hgeRect {
    float x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    bool clean = true;

    hgeRect() = default;
    hgeRect(float x1_, float y1_, float x2_, float y2_) : x1(x1_), y1(y1_), x2(x2_), y2(y2_), clean(false) {}

    void Clear() { clean = true; }
    bool IsClean() const { return clean; }
    void Set(float x1_, float y1_, float x2_, float y2_) { x1 = x1_; y1 = y1_; x2 = x2_; y2 = y2_; clean = false; }
    void SetRadius(float x, float y, float r) { Set(x - r, y - r, x + r, y + r); }
    void Encapsulate(float x, float y) {
        if (clean) { x1 = x2 = x; y1 = y2 = y; clean = false; return; }
        if (x < x1) x1 = x;
        if (x > x2) x2 = x;
        if (y < y1) y1 = y;
        if (y > y2) y2 = y;
    }
    // Half-open, so that rectangles side by side never both hold a point: 0..10 holds 0 but not
    // 10.
    bool TestPoint(float x, float y) const { return x >= x1 && x < x2 && y >= y1 && y < y2; }
    bool Intersect(const hgeRect& r) const {
        // Touching edges count: 0..10 and 10..20 intersect.
        return !(r.x2 < x1 || r.x1 > x2 || r.y2 < y1 || r.y1 > y2);
    }
};
