// Precompiled for the tests of the windows and dialogs.
#pragma once
#include "Tests.h"
#include "Interface.h"
