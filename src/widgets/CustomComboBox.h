#pragma once

#include "KitComboBox.h"

// The combo box of parameter rows and table delegate editors; shows a value in error in red.
class CustomComboBox : public KitComboBox
{
    Q_OBJECT
public:
    explicit CustomComboBox(QWidget *parent = nullptr);

    void SetErrorState(bool error);
    bool ErrorState() const { return m_error; }

protected:
    void applyLook(Look look) override;

private:
    void setSheet(const char *width, const char *border, const char *text, bool grayArrow);

    bool m_error = false;
};
