#pragma once

// Registers the "GameScene" scene builder and the templates of the board and its popups.
void RegisterPuzzleContent();
