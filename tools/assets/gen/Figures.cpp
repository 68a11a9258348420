#include "Figures.h"

#include "Raster.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace {

const double kPi = 3.14159265358979323846;
const sf::Color kInk(22, 16, 26);
const double kOutline = 11;

struct Vec3 {
    double a = 0, b = 0, c = 0;
};
Vec3 operator+(Vec3 p, Vec3 q) { return {p.a + q.a, p.b + q.b, p.c + q.c}; }
Vec3 operator-(Vec3 p, Vec3 q) { return {p.a - q.a, p.b - q.b, p.c - q.c}; }
Vec3 operator*(Vec3 p, double k) { return {p.a * k, p.b * k, p.c * k}; }
double dot(Vec3 p, Vec3 q) { return p.a * q.a + p.b * q.b + p.c * q.c; }
Vec3 cross(Vec3 p, Vec3 q) { return {p.b * q.c - p.c * q.b, p.c * q.a - p.a * q.c, p.a * q.b - p.b * q.a}; }
Vec3 normalised(Vec3 p) { return p * (1.0 / std::sqrt(dot(p, p))); }

sf::Color darker(sf::Color c, double k) {
    return sf::Color(static_cast<sf::Uint8>(c.r * k), static_cast<sf::Uint8>(c.g * k), static_cast<sf::Uint8>(c.b * k), c.a);
}

// World space: u along the grid's x, v along its y, z up, all in picture
// units. The camera looks down at 30 degrees from the +u+v side, so one
// cell step (x + 1) moves a point by (+256, +128) on the picture as the
// city's tiles do; spheres project to circles.
const Vec3 kToViewer{0.61237, 0.61237, 0.5};

Vec2 project(Vec3 w) {
    return {256 + (w.a - w.b) * 0.70711, 384 + (w.a + w.b) * 0.35355 - w.c * 0.86603};
}

// One convex piece of a figure: the hull of some spheres and points.
struct Piece {
    Polygon shape;
    double depth;
    Paint paint;
};

// Builds a figure from convex pieces placed in the figure's own frame
// (forward, right, up), then paints them back to front.
class Figure {
public:
    explicit Figure(int facing, double lift = 0, double scale = 1) : scale(scale) {
        static const double steps[4][2] = {{0, -1}, {-1, 0}, {0, 1}, {1, 0}};
        forward = {steps[facing][0], steps[facing][1], 0};
        right = {-steps[facing][1], steps[facing][0], 0};
        origin = {0, 0, lift * scale};
    }

    Vec3 world(Vec3 local) const {
        return origin + (forward * local.a + right * local.b + Vec3{0, 0, 1} * local.c) * scale;
    }

    // The hull of spheres (local centre, radius) and bare local points.
    void solid(const std::vector<std::pair<Vec3, double>>& spheres, const std::vector<Vec3>& points, sf::Color colour,
               double depthBias = 0, bool outlined = true) {
        std::vector<Vec2> outline;
        Vec3 centre;
        double size = 1e9;
        int count = 0;
        for (const auto& [c, r] : spheres) {
            const Vec2 p = project(world(c));
            for (const Vec2& q : ellipsePolygon(p, r * scale, r * scale, 40)) outline.push_back(q);
            centre = centre + world(c);
            size = std::min(size, r * scale);
            ++count;
        }
        for (const Vec3& pt : points) {
            outline.push_back(project(world(pt)));
            centre = centre + world(pt);
            ++count;
        }
        if (points.size() >= 3) size = std::min(size, 30.0);
        centre = centre * (1.0 / count);
        Paint paint;
        paint.fill = colour;
        paint.outline = kInk;
        paint.outlineWidth = outlined ? kOutline : 0;
        const double shift = std::min(size, 40.0) * 0.45;
        paint.shadeShift = {shift * 0.75, shift};
        paint.shade = darker(colour, 0.72);
        pieces.push_back({convexHull(outline), dot(centre, kToViewer) + depthBias, paint});
    }

    void sphere(Vec3 c, double r, sf::Color colour, double bias = 0) { solid({{c, r}}, {}, colour, bias); }
    void capsule(Vec3 p, Vec3 q, double r, sf::Color colour, double bias = 0) { solid({{p, r}, {q, r}}, {}, colour, bias); }

    // A small flat mark on a rounded surface (an eye): drawn only on the
    // side facing the viewer, just above the surface it sits on.
    void mark(Vec3 centreOfBody, Vec3 at, double r, sf::Color colour) {
        const Vec3 normal = world(at) - world(centreOfBody);
        if (dot(normalised(normal), kToViewer) < 0.15) return;
        Paint paint;
        paint.fill = colour;
        paint.outline = kInk;
        paint.outlineWidth = 4;
        pieces.push_back({ellipsePolygon(project(world(at)), r * scale, r * scale, 24), dot(world(at), kToViewer) + 1000, paint});
    }

    // A ring of points around `axis` through `centre` (a skirt's hem).
    std::vector<Vec3> ring(Vec3 centre, Vec3 axis, double radius) const {
        axis = normalised(axis);
        Vec3 side = std::fabs(axis.c) < 0.9 ? cross(axis, Vec3{0, 0, 1}) : cross(axis, Vec3{1, 0, 0});
        side = normalised(side);
        const Vec3 other = cross(axis, side);
        std::vector<Vec3> points;
        for (int i = 0; i < 32; ++i) {
            const double t = 2 * kPi * i / 32;
            points.push_back(centre + side * (radius * std::cos(t)) + other * (radius * std::sin(t)));
        }
        return points;
    }

    void shadow(double rx, double ry) {
        Paint paint;
        paint.fill = sf::Color(0, 0, 0, 90);
        shadowShape = ellipsePolygon(Vec2{256, 384}, rx, ry, 48);
        shadowPaint = paint;
    }

    sf::Image paint() {
        sf::Image image;
        image.create(512, 512, sf::Color::Transparent);
        if (!shadowShape.empty()) fillPolygon(image, shadowShape, shadowPaint);
        std::stable_sort(pieces.begin(), pieces.end(), [](const Piece& p, const Piece& q) { return p.depth < q.depth; });
        for (const Piece& piece : pieces) fillPolygon(image, piece.shape, piece.paint);
        return image;
    }

    double scale;
    Vec3 forward, right, origin;
    std::vector<Piece> pieces;
    Polygon shadowShape;
    Paint shadowPaint;
};

// Joint positions of a person in the figure's frame (forward, right, up);
// index 0 is the left side, 1 the right.
struct Skeleton {
    Vec3 pelvis, chest, head;
    Vec3 shoulder[2], elbow[2], hand[2];
    Vec3 hip[2], knee[2], ankle[2], toe[2];
    double lift = 0;
    double shadow = 1;
    bool hairUp = false;
    bool onBack = false;
};

Skeleton standing() {
    Skeleton s;
    s.pelvis = {0, 0, 180};
    s.chest = {0, 0, 270};
    s.head = {0, 0, 348};
    for (int i = 0; i < 2; ++i) {
        const double side = i == 0 ? -1 : 1;
        s.shoulder[i] = {0, side * 44, 282};
        s.elbow[i] = {-4, side * 54, 218};
        s.hand[i] = {6, side * 56, 158};
        s.hip[i] = {0, side * 24, 168};
        s.knee[i] = {4, side * 26, 94};
        s.ankle[i] = {0, side * 26, 24};
        s.toe[i] = {34, side * 28, 14};
    }
    return s;
}

Skeleton rising() {
    Skeleton s = standing();
    s.lift = 20;
    s.shadow = 0.7;
    for (int i = 0; i < 2; ++i) {
        const double side = i == 0 ? -1 : 1;
        s.elbow[i] = {8, side * 68, 326};
        s.hand[i] = {14, side * 64, 380};
        s.knee[i] = {52, side * 28, 120};
        s.ankle[i] = {0, side * 28, 64};
        s.toe[i] = {28, side * 30, 44};
    }
    return s;
}

Skeleton falling() {
    Skeleton s = standing();
    s.lift = 12;
    s.shadow = 0.6;
    s.hairUp = true;
    for (int i = 0; i < 2; ++i) {
        const double side = i == 0 ? -1 : 1;
        s.elbow[i] = {0, side * 100, 318};
        s.hand[i] = {0, side * 128, 372};
        s.knee[i] = {-6, side * 60, 104};
        s.ankle[i] = {-14, side * 84, 40};
        s.toe[i] = {16, side * 92, 30};
    }
    return s;
}

Skeleton walking() {
    Skeleton s = standing();
    // Leaning into the step: the body is ahead of the feet.
    s.pelvis = {12, 0, 176};
    s.chest = {22, 0, 266};
    s.head = {30, 0, 342};
    for (int i = 0; i < 2; ++i) s.hip[i].a = 12;
    // The left leg strides forward, the right one pushes off behind; the
    // arms swing the other way.
    s.knee[0] = {58, -24, 98};
    s.ankle[0] = {84, -24, 26};
    s.toe[0] = {118, -24, 16};
    s.knee[1] = {0, 24, 92};
    s.ankle[1] = {-40, 24, 36};
    s.toe[1] = {-12, 26, 14};
    s.shoulder[0] = {22, -44, 278};
    s.shoulder[1] = {22, 44, 278};
    s.elbow[1] = {56, 52, 222};
    s.hand[1] = {94, 52, 184};
    s.elbow[0] = {-12, -52, 220};
    s.hand[0] = {-42, -54, 174};
    return s;
}

Skeleton lying() {
    // Flat on the back with the head towards the facing, arms flung out.
    Skeleton s;
    s.onBack = true;
    s.shadow = 1.5;
    s.pelvis = {-20, 0, 36};
    s.chest = {70, 0, 40};
    s.head = {150, 0, 44};
    for (int i = 0; i < 2; ++i) {
        const double side = i == 0 ? -1 : 1;
        s.shoulder[i] = {92, side * 44, 36};
        s.elbow[i] = {112, side * 100, 26};
        s.hand[i] = {150, side * 138, 22};
        s.hip[i] = {-30, side * 24, 34};
        s.knee[i] = {-106, side * 32, 28};
        s.ankle[i] = {-176, side * 38, 24};
        s.toe[i] = {-190, side * 40, 56};
    }
    return s;
}

Skeleton skeletonFor(Pose pose) {
    switch (pose) {
    case Pose::Standing: return standing();
    case Pose::Rising: return rising();
    case Pose::Lying: return lying();
    case Pose::Falling: return falling();
    case Pose::Walking: return walking();
    }
    return standing();
}

void buildPerson(Figure& fig, const PersonLook& look, const Skeleton& s) {
    const Vec3 up = normalised(s.chest - s.pelvis);
    const Vec3 headUp = normalised(s.head - s.chest);
    // Legs, shoes.
    for (int i = 0; i < 2; ++i) {
        if (!look.girl) fig.capsule(s.hip[i], s.knee[i], 27, look.bottom);
        fig.capsule(s.knee[i], s.ankle[i], look.girl ? 21 : 24, look.girl ? look.skin : look.bottom);
        fig.capsule(s.ankle[i], s.toe[i], 19, look.shoes);
    }
    // Body: trousers' seat and shirt for the boy, a dress for the girl.
    const Vec3 side{0, 1, 0};
    if (look.girl) {
        std::vector<Vec3> dress = fig.ring(s.pelvis + up * 70, up, 34);
        for (const Vec3& p : fig.ring(s.pelvis - up * 62, up, 74)) dress.push_back(p);
        fig.solid({}, dress, look.top, 6);
        fig.solid({{s.pelvis + up * 40 + side * -22, 28}, {s.pelvis + up * 40 + side * 22, 28},
                   {s.shoulder[0] + up * -6, 24}, {s.shoulder[1] + up * -6, 24}},
                  {}, look.top, 8);
    } else {
        fig.solid({{s.hip[0] + up * 8, 28}, {s.hip[1] + up * 8, 28}}, {}, look.bottom, 2);
        fig.solid({{s.pelvis + up * 30 + side * -24, 30}, {s.pelvis + up * 30 + side * 24, 30},
                   {s.shoulder[0] + up * -4, 27}, {s.shoulder[1] + up * -4, 27}},
                  {}, look.top, 4);
    }
    // Arms: sleeve, forearm, hand.
    for (int i = 0; i < 2; ++i) {
        fig.capsule(s.shoulder[i], s.elbow[i], 22, look.top, 12);
        fig.capsule(s.elbow[i], s.hand[i], 18, look.skin, 14);
        fig.sphere(s.hand[i], 21, look.skin, 16);
    }
    // Neck and head.
    fig.capsule(s.chest + headUp * 8, s.head - headUp * 30, 16, look.skin, -4);
    const double r = 50;
    fig.sphere(s.head, r, look.skin);
    // The face looks along the facing when upright, and up when lying on
    // the back.
    const Vec3 front = normalised(cross(side, headUp)) * (s.onBack ? -1 : 1);
    for (int i = 0; i < 2; ++i) {
        const double sgn = i == 0 ? -1 : 1;
        const Vec3 at = s.head + front * (r * 0.86) + side * (sgn * r * 0.36) + headUp * (r * 0.1);
        fig.mark(s.head, at, 8.5, kInk);
    }
    // Hair: a ball just behind and above the head, so that from the front
    // it shows as a crown behind the face and from behind it hides the
    // head; a fringe sits on the forehead.
    const Vec3 hairLift = s.hairUp ? headUp * 10 : headUp * 0;
    fig.sphere(s.head + front * -20 + headUp * 14 + hairLift, 52, look.hair);
    fig.solid({{s.head + front * 22 + headUp * 36 + side * -16, 20}, {s.head + front * 22 + headUp * 36 + side * 16, 20}}, {},
              look.hair);
    if (look.girl) {
        // Long hair down the back and two bunches at the sides.
        fig.solid({{s.head + front * -34 + headUp * -4, 44}, {s.head + front * -40 + headUp * -78, 34}}, {}, look.hair, -6);
        for (int i = 0; i < 2; ++i) {
            const double sgn = i == 0 ? -1 : 1;
            fig.sphere(s.head + front * -26 + side * (sgn * 50) + headUp * (s.hairUp ? 14 : -10), 25, look.hair, 2);
        }
    }
}

}  // namespace

PersonLook boyLook() {
    PersonLook look;
    look.skin = sf::Color(250, 200, 160);
    look.hair = sf::Color(115, 62, 24);
    look.top = sf::Color(225, 45, 35);
    look.bottom = sf::Color(45, 85, 215);
    look.shoes = sf::Color(70, 44, 30);
    look.girl = false;
    return look;
}

PersonLook girlLook() {
    PersonLook look;
    look.skin = sf::Color(250, 200, 160);
    look.hair = sf::Color(255, 212, 50);
    look.top = sf::Color(235, 70, 190);
    look.bottom = look.top;
    look.shoes = sf::Color(180, 20, 60);
    look.girl = true;
    return look;
}

sf::Image personFrame(const PersonLook& look, Pose pose, int facing) {
    const Skeleton s = skeletonFor(pose);
    Figure fig(facing, s.lift, 0.88);
    fig.shadow(78 * s.shadow, 40 * s.shadow);
    buildPerson(fig, look, s);
    return fig.paint();
}

namespace {

// Where each pose row begins on the sheet, and the band of it that belongs
// to that row alone (the rows are closer than 512 apart, so a frame may see
// a strip of its neighbours; figures are kept out of those strips).
const int kRowTops[5] = {0, 552, 1030, 1536, 2040};
const Pose kRowPoses[5] = {Pose::Standing, Pose::Rising, Pose::Lying, Pose::Falling, Pose::Walking};
const int kPersonColumn[4] = {512, 1024, 1536, 0};
const int kAntColumn[4] = {504, 1008, 1512, 0};

void placeClipped(sf::Image& sheet, const sf::Image& frame, int left, int top, int x0, int y0, int x1, int y1) {
    for (int y = y0; y < y1; ++y)
        for (int x = x0; x < x1; ++x) {
            const sf::Color c = frame.getPixel(x, y);
            if (c.a) sheet.setPixel(left + x, top + y, c);
        }
}

}  // namespace

sf::Image personSheet(const PersonLook& look) {
    sf::Image sheet;
    sheet.create(2048, 2552, sf::Color::Transparent);
    for (int row = 0; row < 5; ++row) {
        const int top = kRowTops[row];
        const int from = row == 0 ? 0 : std::max(0, kRowTops[row - 1] + 512 - top);
        const int to = row == 4 ? 512 : std::min(512, kRowTops[row + 1] - top);
        for (int facing = 0; facing < 4; ++facing)
            placeClipped(sheet, personFrame(look, kRowPoses[row], facing), kPersonColumn[facing], top, 0, from, 512, to);
    }
    return sheet;
}

namespace {

void buildAnt(Figure& fig, int step) {
    const sf::Color body(190, 42, 30), leg(120, 28, 20), eye(255, 230, 80);
    const double sink = step == 1 ? -8 : 0;
    const double f0 = 36;  // moves the body's middle onto the cell's centre
    // Legs first and behind the body: three a side, alternating tripods.
    for (int side = 0; side < 2; ++side) {
        const double sgn = side == 0 ? -1 : 1;
        for (int pair = 0; pair < 3; ++pair) {
            const double rootF = f0 + 30 - 22 * pair, reach = 34 - 34 * pair;
            const bool ahead = ((pair + side) % 2 == 0) == (step == 0);
            const double swing = ahead ? 22 : -22;
            const Vec3 root{rootF, sgn * 16, 56 + sink};
            const Vec3 knee{rootF + reach * 0.8 + swing * 0.5, sgn * (step == 1 ? 80 : 68), 100 + sink};
            const Vec3 foot{rootF + reach * 1.6 + swing, sgn * (step == 1 ? 128 : 112), 0};
            fig.capsule(root, knee, 11, leg, -400);
            fig.capsule(knee, foot, 9, leg, -400);
        }
    }
    // Abdomen, waist, thorax, head with jaws and feelers.
    fig.solid({{{f0 - 84, 0, 72 + sink}, 50}, {{f0 - 128, 0, 72 + sink}, 58}, {{f0 - 168, 0, 64 + sink}, 42}}, {}, body);
    fig.sphere({f0 - 38, 0, 62 + sink}, 16, body);
    fig.solid({{{f0 - 14, 0, 64 + sink}, 28}, {{f0 + 20, 0, 70 + sink}, 28}}, {}, body);
    const Vec3 head{f0 + 70, 0, 82 + sink};
    for (int side = 0; side < 2; ++side) {
        const double sgn = side == 0 ? -1 : 1;
        fig.capsule(head + Vec3{26, sgn * 16, -24}, head + Vec3{58, sgn * 4, -36}, 10, leg, 10);
        fig.capsule(head + Vec3{16, sgn * 16, 30}, head + Vec3{24, sgn * 44, 88}, 7, leg, -20);
        fig.capsule(head + Vec3{24, sgn * 44, 88}, head + Vec3{64, sgn * 58, 76}, 6, leg, -20);
    }
    fig.sphere(head, 44, body, 4);
    for (int side = 0; side < 2; ++side) {
        const double sgn = side == 0 ? -1 : 1;
        fig.mark(head, head + Vec3{24, sgn * 30, 16}, 12, eye);
    }
}

}  // namespace

sf::Image antFrame(int facing, int step) {
    Figure fig(facing);
    fig.shadow(118, 60);
    buildAnt(fig, step);
    return fig.paint();
}

sf::Image antSheet() {
    sf::Image sheet;
    sheet.create(2024, 1091, sf::Color::Transparent);
    for (int step = 0; step < 2; ++step)
        for (int facing = 0; facing < 4; ++facing)
            // Columns are 504 apart: keep each ant out of the 8 pixels that
            // the next column's frame shares.
            placeClipped(sheet, antFrame(facing, step), kAntColumn[facing], 579 * step, 8, 0, 504, 512);
    return sheet;
}

sf::Image grenadeFrame(int frame) {
    sf::Image image;
    image.create(512, 512, sf::Color::Transparent);
    if (frame == 0) {
        Figure fig(3);
        fig.shadow(76, 38);
        fig.sphere({0, 0, 74}, 72, sf::Color(70, 120, 45));
        fig.capsule({0, 0, 140}, {-4, 0, 162}, 20, sf::Color(150, 150, 160), 30);
        fig.capsule({-8, 0, 164}, {34, -16, 176}, 15, sf::Color(240, 205, 40), 40);
        fig.sphere({-18, 26, 178}, 16, sf::Color(240, 205, 40), 50);
        return fig.paint();
    }
    // A spiky burst centred a little above the floor, with smoke behind it
    // when it is at its biggest.
    const Vec2 centre{256, 300};
    if (frame == 1) {
        const Vec2 puffs[5] = {{140, 180}, {370, 160}, {430, 320}, {100, 350}, {260, 100}};
        for (const Vec2& p : puffs) {
            Paint paint;
            paint.fill = sf::Color(96, 90, 86);
            paint.outline = kInk;
            paint.outlineWidth = 9;
            fillEllipse(image, p, 46, 38, paint);
        }
    }
    const double scale = frame == 1 ? 1.0 : 0.6;
    const sf::Color rings[3] = {sf::Color(200, 30, 20), sf::Color(250, 140, 20), sf::Color(255, 240, 120)};
    const double radii[3][2] = {{150, 230}, {110, 170}, {60, 100}};
    for (int ring = 0; ring < 3; ++ring) {
        Polygon star;
        const int spikes = 14;
        for (int i = 0; i < 2 * spikes; ++i) {
            const double a = kPi * i / spikes + ring * 0.35;
            const double r = (i % 2 ? radii[ring][0] : radii[ring][1]) * scale;
            star.push_back({centre.x + r * std::cos(a), centre.y + r * std::sin(a) * 0.8});
        }
        Paint paint;
        paint.fill = rings[ring];
        paint.outline = kInk;
        paint.outlineWidth = ring == 0 ? kOutline : 0;
        fillPolygon(image, star, paint);
    }
    return image;
}

sf::Image grenadeSheet() {
    sf::Image sheet;
    sheet.create(1536, 512, sf::Color::Transparent);
    for (int i = 0; i < 3; ++i) stamp(sheet, grenadeFrame(i), 512 * i, 0);
    return sheet;
}
