#pragma once

// Registers the cash layer's templates.
void RegisterCashContent();
