#pragma once

// The window's middleware page of a name, as the configuration window tests look it up.

#include "app/FormConfiguration.h"
#include "pages/middleware/Mid_ModeAndConfiguration.h"

inline Mid_ModeAndConfiguration *MidPageNamed(const FormConfiguration &w, const QString &name)
{
    for (Mid_ModeAndConfiguration *page : w.m_midPages)
        if (page->GetName() == name)
            return page;
    return nullptr;
}
