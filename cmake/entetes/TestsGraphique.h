// Precompiled for the tests of the reports and the editing layer.
#pragma once
#include "Tests.h"
#include "Graphique.h"
