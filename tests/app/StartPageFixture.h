#pragma once
// A program folder holding the small catalogue of tests/data/app, the language flag at its
// load value and an installed English translator, as start-up leaves them.

#include "TestDoubles.h"
#include "chipdb/UiLanguage.h"

#include <QCoreApplication>
#include <QTranslator>

struct StartPageFixture {
    explicit StartPageFixture(bool withCatalogue = true)
    {
        if (withCatalogue)
            dir.addFixture("app/VN48DB", "VN48DB");
        SetUiLanguageFlag(1);
        translator.load(":/image/tr_en.qm");
        QCoreApplication::installTranslator(&translator);
    }
    ~StartPageFixture()
    {
        QCoreApplication::removeTranslator(&translator);
        SetUiLanguageFlag(1);
    }

    TempProgramDir dir;
    QTranslator translator;
};
