#include "UExpressions.h"

TExpression::TExpression() = default;
TExpression::~TExpression() = default;
