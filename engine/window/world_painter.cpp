#include "engine/window/world_painter.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/camera/camera.h"
#include "engine/core/world.h"
#include "engine/nav/nav_area.h"
#include "engine/physics/collider.h"
#include "engine/physics/ground_plane.h"
#include "engine/present/line_renderer.h"
#include "engine/present/particle_effect.h"
#include "engine/present/renderer.h"
#include "engine/present/text_mesh.h"

namespace engine::window {

namespace {

// Points towards the light. It has length 1, so its dot product with a face's unit normal stays
// between -1 and 1.
const Vector3 kLight = Vector3{-0.4f, 0.8f, -0.45f}.Normalized();

// Factors above 1 brighten and are cut at full: 0.9 times 1.25 gives 1. Alpha is left alone, so
// shading does not change how solid a colour looks.
Color Shade(Color c, float k) {
    return {std::clamp(c.r * k, 0.0f, 1.0f), std::clamp(c.g * k, 0.0f, 1.0f), std::clamp(c.b * k, 0.0f, 1.0f), c.a};
}

Color Times(Color a, Color b) {
    return {a.r * b.r, a.g * b.g, a.b * b.b, a.a * b.a};
}

// What the game wrote into the object's first material: its colour tints the solid and a moving
// texture offset shows as a slow change of brightness.
Color WithMaterial(const Object& o, Color base) {
    // The object's own renderer comes first, then the first one found on a direct child; deeper
    // descendants are not searched.
    const Renderer* r = o.GetComponent<Renderer>();
    if (!r) {
        for (const Transform* child : o.transform().Children())
            if ((r = child->object().GetComponent<Renderer>())) break;
    }
    // With a hidden renderer or no material the solid keeps its base colour; it is still drawn.
    if (!r || !r->IsVisible() || r->MaterialCount() == 0) return base;
    MaterialRef m = r->SharedMaterial();
    if (!m) return base;
    Color c = Times(base, m->color);
    float offset = m->mainTextureOffset.x + m->mainTextureOffset.y;
    // Brightness swings between 0.7 and 1 and repeats with each whole offset: 0.25 gives 1 and
    // 0.75 gives 0.7. A sum of exactly 0 counts as not moving and keeps the full colour.
    if (offset != 0) c = Shade(c, 0.85f + 0.15f * std::sin(2 * std::numbers::pi_v<float> * offset));
    return c;
}

// One entry of the common depth order. The index points into the list that belongs to the kind, so
// those lists must not change after the entries are made.
struct Item {
    enum class Kind { Solid, StandIn, Line, Burst, Label } kind;
    float depth;
    std::size_t index;
};

struct Scene {
    const Projector& view;
    Painter& painter;
    std::vector<DrawnSolid>& drawn;

    Point P(Vector3 s) const { return {s.x, s.y}; }

    // Radius in pixels of a ball of radius r at a projected point.
    float R(const Vector3& s, float r) const { return r * view.PixelsPerUnit(s.z); }

    // Takes a point that is already projected and found to be in front. The highlight sits about
    // half a radius up and to the left of the centre, inside the disc as Disc requires.
    void Ball(const Vector3& s, float r, Color c) {
        float rp = R(s, r);
        painter.Disc(P(s), rp, Shade(c, 1.25f), Shade(c, 0.55f), {s.x - rp * 0.35f, s.y - rp * 0.35f});
    }

    void Capsule(Vector3 a, Vector3 b, float r, Color c, const Object* o) {
        Vector3 sa = view.Project(a), sb = view.Project(b);
        // Both ends must be in front; a capsule that reaches behind the near limit is left out
        // whole.
        if (!view.InFront(sa) || !view.InFront(sb)) return;
        float ra = R(sa, r), rb = R(sb, r);
        // The far end first, then the body, then the near end.
        if (sa.z < sb.z) {
            std::swap(sa, sb);
            std::swap(ra, rb);
        }
        Ball(sa, r, c);
        float dx = sb.x - sa.x, dy = sb.y - sa.y, len = std::sqrt(dx * dx + dy * dy);
        // Seen end on, the two centres nearly coincide and there is no direction to divide by; the
        // balls alone cover the shape.
        if (len > 0.5f) {
            float nx = -dy / len, ny = dx / len;
            // Screen y grows downwards, so up and left both count as negative. For an upright
            // capsule with sb 100 pixels above sa the normal is (1, 0), which is turned to (-1,
            // 0), the left side.
            if (nx + ny > 0) {  // the first edge faces the light (up and left)
                nx = -nx;
                ny = -ny;
            }
            Color lit = Shade(c, 1.2f), dark = Shade(c, 0.55f), mid = Shade(c, 0.9f);
            Point a1{sa.x + nx * ra, sa.y + ny * ra}, a2{sa.x - nx * ra, sa.y - ny * ra};
            Point b1{sb.x + nx * rb, sb.y + ny * rb}, b2{sb.x - nx * rb, sb.y - ny * rb};
            // The brightest line runs at 35% of the radius from the axis towards the lit edge; one
            // quad shades from the edge to it, the other from it to the dark side.
            Point am{sa.x + nx * ra * 0.35f, sa.y + ny * ra * 0.35f}, bm{sb.x + nx * rb * 0.35f, sb.y + ny * rb * 0.35f};
            painter.Quad(a1, b1, bm, am, mid, mid, lit, lit);
            painter.Quad(am, bm, b2, a2, lit, lit, dark, dark);
        }
        Ball(sb, r, c);
        // The disc is centred between the ends and reaches past both of them. Without an object
        // the capsule is drawn but not recorded.
        if (o) Record(*o, {(sa.x + sb.x) / 2, (sa.y + sb.y) / 2}, std::max(ra, rb) + len / 2);
    }

    // A mark on the side the unit faces.
    void Heading(Vector3 centre, Vector3 forward, float r, Color c) {
        // Only the direction on the ground counts. A forward that points straight up or down has
        // no such direction and gets no mark, which also avoids dividing by zero.
        forward.y = 0;
        float m = forward.Magnitude();
        if (m < 1e-4f) return;
        Vector3 s = view.Project(centre + forward * (r * 0.8f / m));
        if (view.InFront(s)) {
            float rp = R(s, r * 0.35f);
            painter.Disc(P(s), rp, Shade(c, 1.6f), Shade(c, 1.0f), P(s), 12);
        }
    }

    void Box(const WorldShape& b, Color c, const Object& o) {
        Vector3 eye = view.Eye();
        float minX = 1e30f, maxX = -1e30f, minY = 1e30f, maxY = -1e30f;
        for (int axis = 0; axis < 3; ++axis) {
            for (float sign : {-1.0f, 1.0f}) {
                Vector3 n = b.axes[axis] * sign;
                Vector3 centre = b.a + n * (&b.half.x)[axis];
                // Skips faces turned away from the eye. The visible faces of a box do not cover
                // one another, so they need no sorting. From inside the box no face passes and
                // nothing is drawn.
                if (Dot(n, eye - centre) <= 0) continue;
                int u = (axis + 1) % 3, v = (axis + 2) % 3;
                Vector3 du = b.axes[u] * (&b.half.x)[u], dv = b.axes[v] * (&b.half.x)[v];
                Vector3 s[4] = {view.Project(centre - du - dv), view.Project(centre + du - dv),
                                view.Project(centre + du + dv), view.Project(centre - du + dv)};
                bool front = true;
                for (auto& p : s) front = front && view.InFront(p);
                // A face with any corner not in front is dropped alone; the others are still
                // drawn.
                if (!front) continue;
                // A face turned away from the light keeps 0.45 of its colour; one that looks
                // straight at it gets 1.05.
                float k = 0.45f + 0.6f * std::max(0.0f, Dot(n, kLight));
                painter.Quad(P(s[0]), P(s[1]), P(s[2]), P(s[3]), Shade(c, k));
                for (auto& p : s) {
                    minX = std::min(minX, p.x);
                    maxX = std::max(maxX, p.x);
                    minY = std::min(minY, p.y);
                    maxY = std::max(maxY, p.y);
                }
            }
        }
        // The bounds cover only the faces drawn, so a box with none is not recorded. Bounds of
        // 100x40 pixels give a radius of 50.
        if (maxX >= minX) Record(o, {(minX + maxX) / 2, (minY + maxY) / 2}, std::max(maxX - minX, maxY - minY) / 2);
    }

    // Entries are added as the solids are drawn, so later ones are the nearer ones by sorting
    // depth.
    void Record(const Object& o, Point centre, float radius) {
        drawn.push_back(DrawnSolid{Handle<Object>(const_cast<Object*>(&o)), centre, radius});
    }
};

}  // namespace

Projector::Projector(const Camera& camera, int width, int height) {
    const Transform& t = camera.transform();
    inverse_ = t.Rotation().Inverse();
    eye_ = t.Position();
    halfW_ = static_cast<float>(width) / 2;
    halfH_ = static_cast<float>(height) / 2;
    // Pixels per unit at depth 1, from the vertical field of view in degrees: 600 pixels high at
    // 60 degrees gives 300 / 0.577, about 520.
    focal_ = halfH_ / std::tan(camera.fieldOfView * 0.5f * std::numbers::pi_v<float> / 180.0f);
    // The limit is at least 0.05, even when the camera's own near plane is closer.
    near_ = std::max(0.05f, camera.nearClipPlane);
}

Vector3 Projector::Project(Vector3 world) const {
    Vector3 local = inverse_ * (world - eye_);
    // Guards the divisions below when a point lies level with the eye. The result still carries
    // the true depth, negative behind the camera, so callers must test InFront before they use x
    // and y.
    float depth = std::fabs(local.z) < 1e-4f ? 1e-4f : local.z;
    // With the 520 above on an 800x600 screen, a point 1 up and 10 ahead lands at x 400, y 300 -
    // 52 = 248.
    return {halfW_ + local.x * focal_ / depth, halfH_ - local.y * focal_ / depth, local.z};
}

bool WorldPainter::Draw(const World& world, int width, int height) {
    // Cleared before the camera test, so a frame without a camera leaves no discs from the last
    // one.
    solids_.clear();
    const Camera* camera = Camera::Main();
    if (!camera) return false;
    const Projector view(*camera, width, height);
    Scene scene{view, painter_, solids_};

    // The floor: the arena's walkable rectangle in tiles, with its walls around it.
    float groundY = 0;
    if (const GroundPlane* g = world.FindFirst<GroundPlane>()) groundY = g->Height();
    float minX, maxX, minZ, maxZ;
    if (const NavArea* area = world.FindFirst<NavArea>()) {
        minX = area->minX, maxX = area->maxX, minZ = area->minZ, maxZ = area->maxZ;
    } else {
        Vector3 e = view.Eye();
        // Without a walkable area the floor is a square of 120 units that moves with the eye and
        // lies mostly towards positive z.
        minX = e.x - 60, maxX = e.x + 60, minZ = e.z - 20, maxZ = e.z + 100;
    }
    const int tiles = 16;
    float tw = (maxX - minX) / tiles, td = (maxZ - minZ) / tiles;
    for (int i = 0; i < tiles; ++i) {
        for (int j = 0; j < tiles; ++j) {
            float x0 = minX + tw * static_cast<float>(i), z0 = minZ + td * static_cast<float>(j);
            Vector3 s[4] = {view.Project({x0, groundY, z0}), view.Project({x0 + tw, groundY, z0}),
                            view.Project({x0 + tw, groundY, z0 + td}), view.Project({x0, groundY, z0 + td})};
            // Quads are not cut at the near limit, so a tile that crosses it is dropped whole.
            // Splitting the floor into 16 by 16 keeps that gap small.
            if (!view.InFront(s[0]) || !view.InFront(s[1]) || !view.InFront(s[2]) || !view.InFront(s[3])) continue;
            Color c = (i + j) % 2 == 0 ? look_.ground : look_.groundLine;
            painter_.Quad({s[0].x, s[0].y}, {s[1].x, s[1].y}, {s[2].x, s[2].y}, {s[3].x, s[3].y}, c);
        }
    }
    const float wallH = 1.5f;
    // Walls stand 1.5 units high and are painted before the sorted items, so those always cover
    // them.
    auto wall = [&](Vector3 a, Vector3 b, float light) {
        Vector3 s[4] = {view.Project(a), view.Project(b), view.Project(b + Vector3{0, wallH, 0}),
                        view.Project(a + Vector3{0, wallH, 0})};
        for (auto& p : s)
            if (!view.InFront(p)) return;
        painter_.Quad({s[0].x, s[0].y}, {s[1].x, s[1].y}, {s[2].x, s[2].y}, {s[3].x, s[3].y}, Shade(look_.wall, light));
    };
    // The far side and the two flanks get walls of different brightness, which makes the corners
    // visible; the minZ side stays open.
    wall({minX, groundY, maxZ}, {maxX, groundY, maxZ}, 1.0f);
    wall({minX, groundY, minZ}, {minX, groundY, maxZ}, 0.8f);
    wall({maxX, groundY, minZ}, {maxX, groundY, maxZ}, 0.7f);

    // Everything standing on it, farthest first.
    struct Solid {
        WorldShape shape;
        Color color;
        const Object* object;
    };
    std::vector<Solid> solids;
    for (const Collider* c : world.FindAll<Collider>()) {
        if (!c->Live()) continue;
        // The look's function decides both the colour and whether a collider shows at all. Without
        // one, triggers stay hidden and the rest are grey.
        std::optional<Color> color;
        if (look_.solidColor)
            color = look_.solidColor(*c);
        else if (!c->isTrigger)
            color = Color::FromBytes(160, 160, 170);
        if (!color) continue;
        solids.push_back(Solid{c->ComputeWorldShape(), WithMaterial(c->object(), *color), &c->object()});
    }
    std::vector<StandIn> standIns;
    if (look_.standIns) look_.standIns(world, standIns);
    std::vector<const LineRenderer*> lines;
    for (const LineRenderer* l : world.FindAll<LineRenderer>())
        if (l->IsVisible() && l->PositionCount() >= 2) lines.push_back(l);
    std::vector<const ParticleEffect*> bursts;
    for (const ParticleEffect* p : world.FindAll<ParticleEffect>())
        if (p->IsPlaying()) bursts.push_back(p);
    std::vector<const TextMesh*> labels;
    for (const TextMesh* t : world.FindAll<TextMesh>())
        if (t->IsVisible() && !t->Text().empty()) labels.push_back(t);

    std::vector<Item> items;
    // Each item is sorted by a single point: a box by its centre, a capsule by its end a, a line
    // by its first position. Long shapes that cross are therefore ordered only roughly.
    auto depthOf = [&](Vector3 p) { return view.Project(p).z; };
    for (std::size_t i = 0; i < solids.size(); ++i)
        items.push_back({Item::Kind::Solid, depthOf(solids[i].shape.a), i});
    for (std::size_t i = 0; i < standIns.size(); ++i)
        items.push_back({Item::Kind::StandIn, depthOf(standIns[i].base), i});
    for (std::size_t i = 0; i < lines.size(); ++i)
        items.push_back({Item::Kind::Line, depthOf(lines[i]->Positions().front()), i});
    for (std::size_t i = 0; i < bursts.size(); ++i)
        items.push_back({Item::Kind::Burst, depthOf(bursts[i]->transform().Position()), i});
    // Taking 1000 off the depth moves labels behind the others in the order, so they are drawn on
    // top: a label at depth 30 sorts as -970. They keep their order among themselves, and the
    // InFront test below uses the real depth.
    for (std::size_t i = 0; i < labels.size(); ++i)
        items.push_back({Item::Kind::Label, depthOf(labels[i]->transform().Position()) - 1000, i});
    // Farthest first. The stable sort keeps items of equal depth in the order they were added, so
    // they do not swap between frames without cause.
    std::stable_sort(items.begin(), items.end(), [](const Item& a, const Item& b) { return a.depth > b.depth; });

    for (const Item& item : items) {
        switch (item.kind) {
            case Item::Kind::Solid: {
                const Solid& s = solids[item.index];
                const WorldShape& w = s.shape;
                if (w.kind == WorldShape::Kind::Box) {
                    scene.Box(w, s.color, *s.object);
                } else if (w.kind == WorldShape::Kind::Capsule) {
                    scene.Capsule(w.a, w.b, w.radius, s.color, s.object);
                    scene.Heading((w.a + w.b) * 0.5f, s.object->transform().Forward(), w.radius, s.color);
                } else {
                    Vector3 p = view.Project(w.a);
                    // This break leaves only the switch; the loop goes on with the next item.
                    if (!view.InFront(p)) break;
                    scene.Ball(p, w.radius, s.color);
                    scene.Record(*s.object, {p.x, p.y}, scene.R(p, w.radius));
                }
                break;
            }
            case Item::Kind::StandIn: {
                const StandIn& u = standIns[item.index];
                // Half the distance between the capsule's ends. Height 2 and radius 0.5 give 0.5,
                // so the ends lie 0.5 and 1.5 above the base and the round caps reach from 0 to 2.
                // A height under two radii gives 0, a plain ball.
                float core = std::max(0.0f, u.height / 2 - u.radius);
                Vector3 mid = u.base + Vector3{0, u.height / 2, 0};
                scene.Capsule(mid - Vector3{0, core, 0}, mid + Vector3{0, core, 0}, u.radius, u.color, u.object.Get());
                scene.Heading(mid, u.forward, u.radius, u.color);
                break;
            }
            case Item::Kind::Line: {
                const LineRenderer* l = lines[item.index];
                Color c = look_.line;
                // A material's colour replaces the look's line colour here; it does not tint it as
                // it does for solids.
                if (MaterialRef m = l->SharedMaterial()) c = m->color;
                const auto& pts = l->Positions();
                for (std::size_t i = 0; i + 1 < pts.size(); ++i) {
                    Vector3 a = view.Project(pts[i]), b = view.Project(pts[i + 1]);
                    // Tested per segment, so a line that runs behind the camera still shows its
                    // front part.
                    if (!view.InFront(a) || !view.InFront(b)) continue;
                    // These are half widths; the floor of 1 keeps a distant line two pixels wide.
                    float wa = std::max(1.0f, l->StartWidth() * view.PixelsPerUnit(a.z) / 2);
                    float wb = std::max(1.0f, l->EndWidth() * view.PixelsPerUnit(b.z) / 2);
                    float dx = b.x - a.x, dy = b.y - a.y, len = std::sqrt(dx * dx + dy * dy);
                    // The normal below divides by the length, and a segment under half a pixel
                    // would not show.
                    if (len < 0.5f) continue;
                    float nx = -dy / len, ny = dx / len;
                    painter_.Quad({a.x + nx * wa, a.y + ny * wa}, {b.x + nx * wb, b.y + ny * wb},
                                  {b.x - nx * wb, b.y - ny * wb}, {a.x - nx * wa, a.y - ny * wa}, c);
                }
                break;
            }
            case Item::Kind::Burst: {
                const ParticleEffect* p = bursts[item.index];
                Vector3 s = view.Project(p->transform().Position());
                if (!view.InFront(s)) break;
                // A burst is one soft disc that fades to clear at its rim, at least 2 pixels in
                // radius so that it shows from afar.
                float r = std::max(2.0f, p->StartSize() * 0.5f * view.PixelsPerUnit(s.z));
                painter_.Disc({s.x, s.y}, r, look_.particle.WithAlpha(0.85f), look_.particle.WithAlpha(0), {s.x, s.y}, 16);
                break;
            }
            case Item::Kind::Label: {
                const TextMesh* t = labels[item.index];
                Vector3 s = view.Project(t->transform().Position());
                if (!view.InFront(s)) break;
                // The size is in pixels and does not shrink with distance; a size of 0 or less
                // falls back to 22. The box is centred on the point, 300 wide and two sizes high,
                // and Text shrinks a longer label to fit.
                int size = t->FontSize() > 0 ? t->FontSize() : 22;
                painter_.Text(t->Text(), size, t->GetColor(), {s.x - 150, s.y - size, 300, static_cast<float>(size) * 2});
                break;
            }
        }
    }
    // Sends the last batch now, so that whatever is drawn after the world lands on top of it.
    painter_.Flush();
    return true;
}

}  // namespace engine::window
