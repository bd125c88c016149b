#pragma once

#include <QDialog>

class QLineEdit;
class TFormDM;

// The project's VAT rate.
class TFormTVA : public QDialog
{
    Q_OBJECT
public:
    explicit TFormTVA(TFormDM *dm, QWidget *parent = nullptr);

private:
    void Btn_OkClick();

    TFormDM *FDM;
    QLineEdit *Ed_TVA;
};

// Shows the VAT dialog modally; the rate changes only on Valider.
void OuvrirTVA(TFormDM *dm, QWidget *parent = nullptr);
