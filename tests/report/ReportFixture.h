#pragma once
// A report drawing into a recording device, with the interface language set for the test.

#include "RecordingPageDevice.h"
#include "chipdb/UiLanguage.h"
#include "output/report/GenerateReport.h"

#include <QCoreApplication>
#include <QPainter>
#include <QTranslator>

#include <memory>

// The interface language and its translations for the lifetime of the scope.
struct LanguageScope {
    explicit LanguageScope(int language) : saved(UiLanguageFlag)
    {
        SetUiLanguageFlag(language);
        translator.load(language == 0 ? ":/image/tr_en.qm" : ":/image/tr_zh.qm");
        QCoreApplication::installTranslator(&translator);
    }
    ~LanguageScope()
    {
        QCoreApplication::removeTranslator(&translator);
        SetUiLanguageFlag(saved);
    }
    int saved;
    QTranslator translator;
};

struct ReportSession {
    explicit ReportSession(int language = 0, QString series = "VN48C536E", QString device = "VN48C536ECBT7")
        : language(language), report(series, device)
    {
    }
    // Page 1 set up for drawing sections: page state begun, posY at the top of the content.
    QPainter *begin()
    {
        painter.reset(new QPainter(&device));
        report.BeginReport(painter.get(), &device);
        report.SetPosY(GenerateReport::pageTop);
        return painter.get();
    }
    // The whole report, as the PDF export draws it.
    void drawAll()
    {
        painter.reset(new QPainter(&device));
        report.DrawReport(painter.get(), &device);
        painter->end();
    }

    LanguageScope language;
    GenerateReport report;
    RecordingPageDevice device;
    std::unique_ptr<QPainter> painter;
};
