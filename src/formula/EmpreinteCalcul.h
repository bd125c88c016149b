#pragma once

#include <cstddef>

class TToisage;

// A digest of everything the computation of a document reads (measured minutes, their values
// and formulas, prestations' ids, units, the decimal separator) and of what it leaves behind
// (counted prestations and their quantity lines). Two equal digests: computing again would
// give the same results. Reading it costs far less than a computation.
std::size_t EmpreinteCalcul(const TToisage &doc);
