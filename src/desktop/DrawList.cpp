/*
 * Flattens the object tree into draw items in view pixels and records buttons as hit targets.
 * Build walks the active objects, sorts what it finds by layer, order and tree position, and
 * passes each entry to AddWorldObject or AddCanvas; from a canvas, AddUi recurses and carries
 * layout, animation, alpha and clip down to the children. The camera values, the clock and the
 * mask areas must be in place before the first entry is added, since the Add methods read them
 * from members. Popup opening times outlive a Build, so an opening animation can run over several
 * frames.
 */
#include "desktop/DrawList.h"

#include <algorithm>
#include <cmath>

#include "engine/Animator.h"
#include "engine/BoxCollider.h"
#include "engine/Camera.h"
#include "engine/Canvas.h"
#include "engine/CanvasGroup.h"
#include "engine/Image.h"
#include "engine/ParticleSystem.h"
#include "engine/RectMask.h"
#include "engine/RectTransform.h"
#include "engine/SpriteMask.h"
#include "engine/SpriteRenderer.h"
#include "engine/Text.h"
#include "engine/World.h"
#include "ui/AnimatedButton.h"
#include "ui/Popup.h"

using namespace engine;

using ui::AnimatedButton;
using ui::Popup;

namespace desktop {

namespace {
// A name other than "Game" and "UI" ranks 0 and is therefore drawn first.
int LayerRank(const std::string& layer) {
    if (layer == "Game")
        return 1;
    if (layer == "UI")
        return 2;
    return 0;
}

// Particles sit above the board's tiles and ice.
constexpr int kParticleOrder = 1000;
// World sprites up to this order lie under every tile (the board's cells): the backdrop.
constexpr int kBackdropOrder = 0;

// A null animator or a negative trigger time gives the default pose, so callers can pass the
// result of GetComponent unchecked.
AnimationPose TriggerPose(const Animator* animator, double now) {
    if (!animator || animator->triggerTime < 0)
        return {};
    return AnimationPose::For(animator->lastTrigger, now - animator->triggerTime);
}

void AddParticles(std::vector<DrawItem>& items, const ParticleSystem& ps, Vec2 centre,
                  float tileSize, float alpha, double now, uint64_t seed) {
    if (!ps.playing || ps.playTime < 0)
        return;
    const double elapsed = now - ps.playTime;
    // The seed stays the same for every frame of one burst, as it depends only on the object's id
    // and the start time in sixtieths: id 2 started at 1.5 gives 2000006 + 90 = 2000096.
    uint64_t burstSeed = seed * 1000003u + static_cast<uint64_t>(ps.playTime * 60);
    for (const auto& p : ParticleBurst::At(ps.effect, ps.color, elapsed, ps.duration, burstSeed)) {
        DrawItem item;
        item.kind = DrawItem::Kind::Particle;
        // Particle positions are in tiles with y upwards, while view pixels count downwards: with
        // a centre of (100, 200) and tiles of 50, position (0.5, 1) lands at (125, 150).
        item.centre = {centre.x + p.position.x * tileSize, centre.y - p.position.y * tileSize};
        item.size = {p.size * tileSize, p.size * tileSize};
        item.rotation = p.rotation;
        item.color = p.color;
        item.color.a *= alpha;
        item.particleShape = p.shape;
        items.push_back(item);
    }
}
}  // namespace

// The camera centre maps to the middle of the view and y is flipped. In an 800×600 view at 60
// pixels per unit, with the camera at the origin, (1, 2) becomes (460, 180).
Vec2 DrawList::WorldToView(Vec3 p) const {
    return {static_cast<float>(width_) / 2 + (p.x - cameraCentre_.x) * pixelsPerUnit_,
            static_cast<float>(height_) / 2 - (p.y - cameraCentre_.y) * pixelsPerUnit_};
}

// The nearest animator wins, starting with the object itself, even if it was never triggered;
// poses of animators further up are not combined with it.
AnimationPose DrawList::PoseOf(const GameObject& obj) {
    for (const GameObject* o = &obj; o; o = o->Parent())
        if (auto* animator = o->GetComponent<Animator>())
            return TriggerPose(animator, now_);
    return {};
}

void DrawList::Build(const World& world, int width, int height, double now) {
    items_.clear();
    backdropCount_ = 0;
    coveredCount_ = 0;
    targets_.clear();
    pending_.clear();
    maskAreas_.clear();
    modal_ = nullptr;
    modalId_ = 0;
    // At least one pixel each way keeps pixelsPerUnit_ above zero when the view has no size.
    width_ = std::max(1, width);
    height_ = std::max(1, height);
    now_ = now;
    const Camera* camera = Camera::Main();
    // orthographicSize is half the view's height in world units, so 600 pixels and a size of 5
    // give 60 pixels per unit. The fallback of 5 also prevents a division by zero.
    float ortho = camera && camera->orthographicSize > 0 ? camera->orthographicSize : 5.f;
    pixelsPerUnit_ = static_cast<float>(height_) / (2 * ortho);
    cameraCentre_ = camera && camera->gameObject ? camera->gameObject->Position() : Vec3{};
    background_ = camera ? camera->backgroundColor : Color(0.1f, 0.1f, 0.15f, 1);

    size_t sequence = 0;
    std::vector<GameObject*> stack;
    // Roots and children are pushed in reverse so that the stack pops them in tree order, parents
    // first; the sequence numbers rely on this.
    for (auto it = world.Roots().rbegin(); it != world.Roots().rend(); ++it)
        stack.push_back(it->get());
    while (!stack.empty()) {
        GameObject* obj = stack.back();
        stack.pop_back();
        // Skipping here drops the whole subtree, because the children are never pushed.
        if (!obj->ActiveSelf())
            continue;
        // Areas are taken as world coordinates, without the mask object's own position or scale.
        // They are gathered during the walk, before anything is drawn, so a mask late in the tree
        // still cuts sprites that come earlier.
        if (auto* mask = obj->GetComponent<SpriteMask>())
            for (const Area& area : mask->areas)
                maskAreas_.push_back(
                    ClipRect::Around(WorldToView({area.centre.x, area.centre.y, 0}),
                                     {area.size.x * pixelsPerUnit_, area.size.y * pixelsPerUnit_}));
        // The walk stops at a canvas and leaves its subtree to AddUi. A nested canvas thus gets no
        // entry of its own, and its sorting layer, order and modal flag have no effect.
        if (auto* canvas = obj->GetComponent<Canvas>()) {
            pending_.push_back(
                {LayerRank(canvas->sortingLayer), canvas->sortingOrder, sequence++, obj, true});
            continue;
        }
        // One entry serves the whole object: particles or a button beside an enabled sprite take
        // the sprite's place in the order, and only without one do they get the particle order.
        if (auto* sr = obj->GetComponent<SpriteRenderer>(); sr && sr->enabled)
            pending_.push_back(
                {LayerRank(sr->sortingLayer), sr->sortingOrder, sequence++, obj, false});
        else if (obj->GetComponent<ParticleSystem>() || obj->GetComponent<AnimatedButton>())
            pending_.push_back({LayerRank("Game"), kParticleOrder, sequence++, obj, false});
        const auto& children = obj->Children();
        for (auto it = children.rbegin(); it != children.rend(); ++it)
            stack.push_back(it->get());
    }
    std::stable_sort(pending_.begin(), pending_.end(), [](const Pending& a, const Pending& b) {
        if (a.layer != b.layer)
            return a.layer < b.layer;
        if (a.order != b.order)
            return a.order < b.order;
        // Sequence numbers are unique, so entries equal in layer and order keep their tree order.
        return a.sequence < b.sequence;
    });
    bool backdrop = true;
    for (const auto& p : pending_) {
        // Once false, the flag stays false, because the backdrop must be an unbroken run at the
        // front. With orders -1, 0, 1, 0 in sorted entries of rising layers, the count stops after
        // the second entry's items.
        backdrop = backdrop && !p.canvas && p.order <= kBackdropOrder;
        if (p.canvas)
            AddCanvas(*p.object);
        else
            AddWorldObject(*p.object);
        if (backdrop)
            backdropCount_ = items_.size();
    }
    // Forget the openings of popups that are gone.
    std::swap(openedAt_, seenOpened_);
    // AddUi copied each popup it met into seenOpened_, so after the swap openedAt_ holds just
    // those of this frame. A popup hidden for one frame therefore plays its opening again.
    seenOpened_.clear();
}

void DrawList::AddWorldObject(GameObject& obj) {
    const AnimationPose pose = PoseOf(obj);
    const Vec3 scale = obj.LossyScale();
    const Vec2 at = WorldToView(obj.Position());
    const float angle = obj.Rotation().EulerAngles().z + pose.rotation;
    auto* sr = obj.GetComponent<SpriteRenderer>();
    if (sr && sr->enabled) {
        DrawItem item;
        item.kind = DrawItem::Kind::Sprite;
        item.sprite = sr->sprite;
        // The absolute scale keeps sizes positive for mirrored objects.
        Vec2 base{sr->size.x * std::fabs(scale.x) * pixelsPerUnit_,
                  sr->size.y * std::fabs(scale.y) * pixelsPerUnit_};
        item.size = {base.x * pose.scaleX, base.y * pose.scaleY};
        item.restSize = base;
        // Pose offsets are fractions of the resting size, not the animated one, with y upwards: an
        // offsetY of 0.1 lifts a sprite 60 pixels high by 6.
        item.centre = {at.x + pose.offsetX * base.x, at.y - pose.offsetY * base.y};
        // The flipped y axis reverses the sense of a turn, hence the minus sign.
        item.rotation = -angle;
        item.color = sr->color;
        item.color.a *= pose.alpha;
        if (sr->maskedInside)
            AddMasked(item);
        else
            items_.push_back(std::move(item));
    }
    if (auto* ps = obj.GetComponent<ParticleSystem>())
        AddParticles(items_, *ps, at, pixelsPerUnit_ * std::fabs(scale.x), 1, now_, obj.Id());
    // The target's size comes from the collider, else from the sprite, even a disabled one, else
    // it is one unit square. It uses the resting position, so an animation does not move the area
    // that can be hit.
    if (obj.GetComponent<AnimatedButton>()) {
        Vec2 size{1, 1}, offset;
        if (auto* box = obj.GetComponent<BoxCollider>()) {
            size = box->size;
            offset = box->offset;
        } else if (sr) {
            size = sr->size;
        }
        targets_.push_back({&obj,
                            {at.x + offset.x * scale.x * pixelsPerUnit_,
                             at.y - offset.y * scale.y * pixelsPerUnit_},
                            {size.x * std::fabs(scale.x) * pixelsPerUnit_,
                             size.y * std::fabs(scale.y) * pixelsPerUnit_},
                            false,
                            obj.Id()});
    }
}

void DrawList::AddMasked(const desktop::DrawItem& item) {
    // A turned sprite is cut by its bounding box, which is enough for the small turns of tiles.
    const float turn = std::fabs(item.rotation) * 3.14159265f / 180;
    const float w = std::fabs(item.size.x), h = std::fabs(item.size.y);
    // Width and height of the box around the turned rectangle, for turns of 0 to 90 degrees: a
    // 60×60 sprite turned by 30 degrees needs about 82×82.
    const Vec2 bounds{w * std::cos(turn) + h * std::sin(turn),
                      w * std::sin(turn) + h * std::cos(turn)};
    const ClipRect box = ClipRect::Around(item.centre, bounds);
    // A sprite that touches no area adds nothing, so without sprite masks the masked sprites do
    // not show at all.
    for (const ClipRect& area : maskAreas_) {
        if (box.Intersect(area).Empty())
            continue;
        desktop::DrawItem piece = item;
        piece.clipped = true;
        piece.clip = area;
        items_.push_back(std::move(piece));
    }
}

void DrawList::AddCanvas(GameObject& obj) {
    const auto* canvas = obj.GetComponent<Canvas>();
    // Canvases arrive in draw order, so the last modal one to be stored is the topmost.
    if (canvas->modal) {
        modal_ = &obj;
        modalId_ = obj.Id();
    }
    const float s = canvas->ScaleFactor(width_, height_);
    UiNode view;
    view.centre = {static_cast<float>(width_) / 2, static_cast<float>(height_) / 2};
    view.size = {static_cast<float>(width_), static_cast<float>(height_)};
    view.unit = {s, s};
    // The canvas object itself covers the view; its own position and scale do not apply.
    AddUi(obj, view, true);
}

// Centre, size and unit describe the layout at rest; the affine alone carries the animations, and
// both are joined only for screenCentre and screenSize. Keeping them apart lets a child lay itself
// out as if nothing moved, then follow its animated ancestors.
void DrawList::AddUi(GameObject& obj, const UiNode& parent, bool canvasRoot) {
    if (!obj.ActiveSelf())
        return;
    UiNode self = parent;
    const Vec2 lp = canvasRoot ? Vec2{} : Vec2{obj.localPosition.x, obj.localPosition.y};
    const Vec2 ls = canvasRoot ? Vec2{1, 1} : Vec2{obj.localScale.x, obj.localScale.y};
    self.unit = {parent.unit.x * ls.x, parent.unit.y * ls.y};
    // The position is measured in the parent's unit, not the object's own: a parent centre at y
    // 300, a unit of 2 and a local y of 10 give 280.
    self.centre = {parent.centre.x + lp.x * parent.unit.x, parent.centre.y - lp.y * parent.unit.y};
    const auto* rt = obj.GetComponent<RectTransform>();
    if (rt && !rt->stretch && !canvasRoot)
        self.size = {rt->size.x * std::fabs(self.unit.x), rt->size.y * std::fabs(self.unit.y)};
    else
        self.size = {parent.size.x * std::fabs(ls.x), parent.size.y * std::fabs(ls.y)};
    if (auto* group = obj.GetComponent<CanvasGroup>()) {
        self.alpha *= group->alpha;
        // The flag is only ever set on the way down, so a group further below cannot lift it.
        // Blocked buttons still become targets, marked as blocked.
        if (!group->blocksRaycasts)
            self.blocked = true;
    }

    AnimationPose pose = TriggerPose(obj.GetComponent<Animator>(), now_);
    if (obj.GetComponent<Popup>()) {
        // try_emplace leaves an existing time alone, so the opening is timed from the first frame
        // that met the popup.
        auto [it, fresh] = openedAt_.try_emplace(obj.Id(), now_);
        seenOpened_[obj.Id()] = it->second;
        const Animator* animator = obj.GetComponent<Animator>();
        // After a "Close" trigger the opening is left out, and only the trigger's pose scales and
        // fades the popup.
        if (!animator || animator->lastTrigger != "Close") {
            AnimationPose opening = AnimationPose::Opening(now_ - it->second);
            pose.scaleX *= opening.scaleX;
            pose.scaleY *= opening.scaleY;
            pose.alpha *= opening.alpha;
        }
    }
    const float kx = pose.scaleX, ky = pose.scaleY;
    const Vec2 offset{pose.offsetX * self.size.x, -pose.offsetY * self.size.y};
    Affine& a = self.affine;
    // Scales about this object's centre, adds the offset, then applies the ancestors' map. With a
    // scale of 0.5, a centre of 200 and no ancestors' animation, tx is 100, so 200 stays put and
    // 300 moves to 250. The translations need the ancestors' sx and sy and must be computed before
    // those are multiplied.
    a.tx = a.sx * ((1 - kx) * self.centre.x + offset.x) + a.tx;
    a.ty = a.sy * ((1 - ky) * self.centre.y + offset.y) + a.ty;
    a.sx *= kx;
    a.sy *= ky;
    self.alpha *= pose.alpha;

    const Vec2 screenCentre = a.Apply(self.centre);
    const Vec2 screenSize{self.size.x * a.sx, self.size.y * a.sy};
    // Nested masks narrow each other. The clip is set before anything is pushed, so it also cuts
    // the mask object's own image and text.
    if (obj.GetComponent<RectMask>()) {
        const ClipRect own = ClipRect::Around(screenCentre, screenSize);
        self.clip = self.clipped ? self.clip.Intersect(own) : own;
        self.clipped = true;
    }
    // An item wholly outside the clip is left out (a long scrolled list costs only what shows).
    const auto push = [this, &self](desktop::DrawItem&& item) {
        item.clipped = self.clipped;
        item.clip = self.clip;
        if (item.clipped && ClipRect::Around(item.centre, item.size).Intersect(item.clip).Empty())
            return;
        items_.push_back(std::move(item));
    };
    // Only the object's own turn counts; UiNode has no rotation to hand to children.
    const float rotation = -(obj.localRotation.EulerAngles().z + pose.rotation);

    if (auto* image = obj.GetComponent<Image>(); image && image->enabled) {
        DrawItem item;
        item.kind = image->sprite.empty() ? DrawItem::Kind::Rect : DrawItem::Kind::Sprite;
        item.sprite = image->sprite;
        item.centre = screenCentre;
        item.size = screenSize;
        item.restSize = self.size;
        item.rotation = rotation;
        item.color = image->color;
        item.color.a *= self.alpha;
        item.fill = Clamp01(image->fillAmount);
        item.ui = true;
        const ClipRect area = ClipRect::Around(item.centre, item.size);
        // This is worked out before the push, which moves the item away. Any visible alpha is
        // enough, so a translucent dark panel counts too.
        const bool covers =
            item.kind == DrawItem::Kind::Rect && item.color.a > 0.004f && item.fill >= 1 &&
            !self.clipped && std::fabs(rotation) < 0.01f && area.left <= 0 && area.top <= 0 &&
            area.right >= static_cast<float>(width_) && area.bottom >= static_cast<float>(height_);
        push(std::move(item));
        if (covers)
            coveredCount_ = items_.size();
    }
    if (auto* text = obj.GetComponent<Text>(); text && text->enabled && !text->text.empty()) {
        DrawItem item;
        item.kind = DrawItem::Kind::Text;
        item.text = text;
        item.textValue = text->text;
        item.centre = screenCentre;
        item.size = screenSize;
        item.rotation = rotation;
        item.color = text->color;
        item.color.a *= self.alpha;
        // Text follows both the layout scale and the animation: size 20 with a unit of 2 and sy of
        // 0.5 gives 20 pixels.
        item.fontPixels = static_cast<float>(text->fontSize) * std::fabs(self.unit.y) * a.sy;
        item.ui = true;
        push(std::move(item));
    }
    if (auto* ps = obj.GetComponent<ParticleSystem>())
        AddParticles(items_, *ps, screenCentre, std::min(screenSize.x, screenSize.y), self.alpha,
                     now_, obj.Id());
    if (obj.GetComponent<AnimatedButton>()) {
        // A button is hit only where it is seen.
        ClipRect hit = ClipRect::Around(screenCentre, screenSize);
        if (self.clipped)
            hit = hit.Intersect(self.clip);
        // The target is the visible part: a button from 0 to 100 cut at 60 gets centre 30 and
        // width 60, and one wholly cut away gets no target.
        if (!hit.Empty())
            targets_.push_back({&obj,
                                {(hit.left + hit.right) / 2, (hit.top + hit.bottom) / 2},
                                {hit.right - hit.left, hit.bottom - hit.top},
                                self.blocked,
                                obj.Id()});
    }
    // Children come last and so lie over their parent. Each copies self, so siblings do not affect
    // one another.
    for (const auto& child : obj.Children())
        AddUi(*child, self, false);
}

}  // namespace desktop
