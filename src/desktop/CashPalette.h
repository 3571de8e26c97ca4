#pragma once
#include "desktop/PixelCanvas.h"

namespace desktop {

// The reds and golds of the cash layer's art: envelopes, panels, badges.
namespace cash_palette {
inline const engine::Color kRedTop = Hex(0xF2473A);
inline const engine::Color kRedBottom = Hex(0xC4161C);
inline const engine::Color kRedDeep = Hex(0x9E0F14);
inline const engine::Color kGoldLight = Hex(0xFFE08A);
inline const engine::Color kGold = Hex(0xF6B93B);
inline const engine::Color kGoldDark = Hex(0xB9770E);
}  // namespace cash_palette

}  // namespace desktop
