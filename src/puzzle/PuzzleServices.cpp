/*
 * Gives each thread its own service table, built on first use.
 */
#include "puzzle/PuzzleServices.h"

namespace puzzle {

PuzzleServices& PuzzleServices::Get() {
    thread_local PuzzleServices services;
    return services;
}

}  // namespace puzzle
