/*
 * Draws the payment sheet for the simulated store by polling it on every update. Awake builds the
 * layer once, hidden, and Update shows it exactly while a purchase waits. The buttons only answer
 * the store; the panel disappears on a later update, once nothing is pending.
 */
#include "shell/SimulatedStoreView.h"

#include <string>

#include "engine/GameObject.h"
#include "engine/Image.h"
#include "engine/Text.h"
#include "engine/Texts.h"
#include "engine/World.h"
#include "shell/SimulatedStore.h"
#include "ui/AnimatedButton.h"
#include "ui/UiFactory.h"

using namespace engine;

using ui::UiFactory;

namespace shell {

namespace {
// Above every scene canvas and popup, like the other simulated platform views.
constexpr int kSortingOrder = 1000;
const Vec2 kSheetSize{680, 560};
}  // namespace

// The store is looked up at each press instead of being captured, so the buttons hold no pointer
// to a store that may have been replaced, and do nothing when none is installed.
void SimulatedStoreView::Awake() {
    World::Get().DontDestroyOnLoad(gameObject);
    panel_ = UiFactory::ModalLayer(gameObject, "Store", kSortingOrder, Color(0, 0, 0, 0.6f));
    // The sheet rises from the bottom of the screen, as a phone's payment sheet does.
    GameObject* sheet =
        UiFactory::Picture(panel_, "Sheet", "Panel", kSheetSize, {0, -640 + kSheetSize.y / 2})
            ->gameObject;
    UiFactory::Label(sheet, "Title", Texts::Get("store.title"), {600, 60}, {0, 220}, 30);
    product_ = UiFactory::Label(sheet, "Product", "", {600, 70}, {0, 120}, 40);
    price_ = UiFactory::Label(sheet, "Price", "", {600, 110}, {0, 10}, 72);
    UiFactory::Button(sheet, "Cancel", Texts::Get("store.cancel"), {240, 100}, {-150, -170}, [] {
        if (SimulatedStore* store = SimulatedStore::Current())
            store->Cancel();
    });
    UiFactory::Button(sheet, "Pay", Texts::Get("store.pay"), {240, 100}, {150, -170}, [] {
        if (SimulatedStore* store = SimulatedStore::Current())
            store->Confirm();
    });
    panel_->SetActive(false);
}

void SimulatedStoreView::Update() {
    SimulatedStore* store = SimulatedStore::Current();
    // Without a simulated store this is empty, just as when no purchase waits, so the panel is
    // hidden in both cases.
    auto pending = store ? store->WaitingPurchase() : std::nullopt;
    panel_->SetActive(pending.has_value());
    if (!pending)
        return;
    product_->text = Texts::Format("store.coins", {pending->coins});
    price_->text = pending->price;
}

}  // namespace shell
