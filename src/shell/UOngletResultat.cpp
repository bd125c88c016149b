#include "UOngletResultat.h"

TOngletResultat::TOngletResultat(TFormDM *dm, QWidget *parent) : QWidget(parent), m_dm(dm) {}
