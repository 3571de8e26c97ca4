#pragma once
#include <cstdint>
#include <unordered_map>
#include <vector>

#include "desktop/AnimationPose.h"
#include "desktop/DrawItem.h"

namespace engine {
class World;
class GameObject;
class Camera;
}  // namespace engine

namespace desktop {

// Lays out a frame of the world for a game view of `width`×`height` pixels: the world sprites
// through the main camera, then every canvas, ordered by sorting layer ("Default" < "Game" <
// "UI") and order; canvas children in tree order (a nested canvas, like the dark panel of a
// popup, lies where it is in the tree, just under the popup that follows it). Animator
// triggers, popup openings, canvas-group alpha and particle bursts are applied here, so the
// renderer only draws the items. Buttons found on the way become hit targets, in draw order.
// Masked world sprites are cut to the sprite masks' areas (one item per area they touch); UI
// below a rect mask is clipped to its rectangle, and so are its hit targets.
// The leading items of world sprites drawn under the board's tiles (sorting order 0 or less,
// like the board's background cells) form the backdrop, which a renderer may keep painted;
// the items up to a dark panel that covers the whole view (under a popup) are the covered ones.
// Under an opaque panel over the whole view (the dark middle of a scene change) nothing shows:
// those items are left out, and their sprites are kept aside as what will show soon.
class DrawList {
  public:
    void Build(const engine::World& world, int width, int height, double now);
    const std::vector<DrawItem>& Items() const { return items_; }
    const std::vector<HitTarget>& Targets() const { return targets_; }
    // How many of the first items belong to the backdrop.
    size_t BackdropCount() const { return backdropCount_; }
    // How many of the first items lie under (or are) the last panel covering the whole view.
    size_t CoveredCount() const { return coveredCount_; }
    engine::Color Background() const { return background_; }
    // The sprites left out under an opaque panel covering the view, in draw order.
    const std::vector<DrawItem>& Hidden() const { return hidden_; }
    // The topmost modal canvas drawn (engine::Canvas::modal), or nullptr.
    const engine::GameObject* Modal() const { return modal_; }
    // Its id (0 without one): the pointer is used only while that object lives.
    uint64_t ModalId() const { return modalId_; }

  private:
    // Maps canvas pixels through the animations of the ancestors: p' = s·p + t.
    struct Affine {
        float sx = 1, sy = 1, tx = 0, ty = 0;
        engine::Vec2 Apply(engine::Vec2 p) const { return {sx * p.x + tx, sy * p.y + ty}; }
    };
    struct UiNode {
        engine::Vec2 centre, size;  // layout before animation
        engine::Vec2 unit;          // pixels per canvas unit for the children
        Affine affine;
        float alpha = 1;
        bool blocked = false;
        bool clipped = false;
        ClipRect clip;
    };
    void AddWorldObject(engine::GameObject& obj);
    // Appends a masked sprite once per mask area it touches, cut to that area.
    void AddMasked(const desktop::DrawItem& item);
    void AddCanvas(engine::GameObject& obj);
    void AddUi(engine::GameObject& obj, const UiNode& parent, bool canvasRoot);
    AnimationPose PoseOf(const engine::GameObject& obj);
    void HideUnderOpaqueCover();
    engine::Vec2 WorldToView(engine::Vec3 p) const;

    struct Pending {
        int layer;
        int order;
        size_t sequence;
        engine::GameObject* object;
        bool canvas;
    };
    std::vector<Pending> pending_;
    std::vector<DrawItem> items_;
    std::vector<DrawItem> hidden_;
    size_t backdropCount_ = 0;
    size_t coveredCount_ = 0;
    std::vector<HitTarget> targets_;
    std::vector<ClipRect> maskAreas_;  // view pixels
    std::unordered_map<uint64_t, double> openedAt_;
    std::unordered_map<uint64_t, double> seenOpened_;
    engine::Color background_;
    const engine::GameObject* modal_ = nullptr;
    uint64_t modalId_ = 0;
    int width_ = 0, height_ = 0;
    double now_ = 0;
    float pixelsPerUnit_ = 1;
    engine::Vec3 cameraCentre_;
};

}  // namespace desktop
