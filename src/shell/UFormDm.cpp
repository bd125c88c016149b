#include "UFormDm.h"

TFormDM::TFormDM(QObject *parent) : QObject(parent) {}
TFormDM::~TFormDM() = default;
