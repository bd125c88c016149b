#pragma once

// The document's formula evaluator.
class TExpression
{
public:
    TExpression();
    ~TExpression();
};
