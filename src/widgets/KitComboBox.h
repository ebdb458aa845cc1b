#pragma once

#include "StyledComboBox.h"

// What the kit's combo boxes share: the wheel never changes the choice, a left press is
// announced with clicked(), and every state change sets the look of that state.
class KitComboBox : public StyledComboBox
{
    Q_OBJECT
public:
    enum class Look { Normal, Focused, Enabled, Disabled };

    // forwardPress: a left press is also handed to the parent widget (editors in table cells).
    KitComboBox(QWidget *parent, bool forwardPress, ListMaker makeList = ListMaker());

    // Hides QWidget::setEnabled so that the look follows the state.
    void setEnabled(bool enabled);

signals:
    void clicked();

protected:
    virtual void applyLook(Look look) = 0;

    void mousePressEvent(QMouseEvent *event) override;
    void wheelEvent(QWheelEvent *event) override;
    void focusInEvent(QFocusEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;

private:
    bool m_forwardPress;
};
