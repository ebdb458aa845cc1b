#pragma once

#include "KitComboBox.h"

// The borderless combo box inside table cells (DMA and NVIC tables, RTOS object tables).
class CustomComboBox2 : public KitComboBox
{
    Q_OBJECT
public:
    // The rules every state of the box shares, to be set on an ancestor just above boxes made
    // with ownRulesOnly (a table's viewport): each then parses only the rules of its state.
    static QString SharedSheet();

    explicit CustomComboBox2(QWidget *parent = nullptr, bool ownRulesOnly = false);

protected:
    void applyLook(Look look) override;

private:
    bool m_ownRulesOnly = false;
};
