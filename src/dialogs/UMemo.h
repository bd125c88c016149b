#pragma once

#include "common/Enumerations.h"

#include <QDialog>

class QPlainTextEdit;
class TFormDM;

// One window for three texts: the terms of sale, the project notepad, the anomalies.
class TFormMemo : public QDialog
{
    Q_OBJECT
public:
    TFormMemo(TFormDM *dm, TTypeMemo type, QWidget *parent = nullptr);

    TTypeMemo TheTypeMemo;

private:
    void Btn_OkClick();
    // The memo's text as lines; an empty memo has none.
    QStringList Lignes() const;

    TFormDM *FDM;
    QPlainTextEdit *Memo;
};

// Shows the memo of that kind modally; the document changes only on Valider.
void OuvrirMemo(TFormDM *dm, TTypeMemo type, QWidget *parent = nullptr);
