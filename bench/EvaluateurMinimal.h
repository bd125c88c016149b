#pragma once

#include <QString>

// The reference of the evaluator benchmark: a minimal recursive-descent evaluator of the
// same métré grammar (numbers with the decimal comma, + - * / % ^, signs, brackets,
// implicit products, functions with ";" between arguments, pi), computing while it reads.
// No checks beyond what reading needs: NaN on a text it cannot read.
double EvaluerMinimal(const QString &texte);
