#include "UOngletSaisie.h"

TOngletSaisie::TOngletSaisie(TFormDM *dm, QWidget *parent) : QWidget(parent), m_dm(dm) {}
