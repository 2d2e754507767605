/*
 * Helpers that build a window's controls from layout tables and run their events. Positions and
 * font sizes go through one shared scale, so text and controls grow together. Laying out a control
 * also gives it its object name, by which the tab order later finds it, so layout comes first.
 * Exceptions from events go to one handler shared by the program.
 */
#include "ui/vcl/Controls.h"

#include <QCoreApplication>
#include <QFile>
#include <QFont>
#include <QGuiApplication>
#include <QScreen>
#include <algorithm>
#include <cmath>
#include <vector>

#include "text/cp932.h"

namespace vcl {

namespace {

// Created on first use, so it can be set from any static initialiser.
std::function<void(const std::exception&)>& ExceptionHandler() {
    static std::function<void(const std::exception&)> handler;
    return handler;
}

}  // namespace

void SetExceptionHandler(std::function<void(const std::exception&)> handler) {
    ExceptionHandler() = std::move(handler);
}

void ShowError(const std::exception& error) {
    if (ExceptionHandler()) {
        ExceptionHandler()(error);
    } else {
        // The message goes in as an argument, so a percent sign in it is not read as a format.
        qWarning("%s", error.what());
    }
}

// An unset handler does nothing. Standard exceptions end here, as Qt does not support their
// passing through its event loop.
void RunEvent(const TNotifyEvent& handler) {
    if (!handler) return;
    try {
        handler();
    } catch (const std::exception& error) {
        ShowError(error);
    }
}

double DesignScale() {
    const QScreen* screen = QGuiApplication::primaryScreen();
    const double dpi = screen != nullptr ? screen->logicalDotsPerInch() : 96.0;
    return dpi / kDesignPixelsPerInch;
}

int Scaled(int designPixels) {
    // Read once and kept, so the first call must come after the application exists; a later change
    // of resolution has no effect.
    static const double scale = DesignScale();
    // Rounds to nearest: at a scale of 1.5, 15 gives 22.5 and so 23.
    return static_cast<int>(std::lround(designPixels * scale));
}

void ApplyLayout(QWidget* control, const TControlLayout& layout) {
    control->setObjectName(QString::fromLatin1(layout.name));
    control->setGeometry(Scaled(layout.left), Scaled(layout.top), Scaled(layout.width),
                         Scaled(layout.height));
    control->setFixedSize(Scaled(layout.width), Scaled(layout.height));
    // The window's object name is the translation context, so the control must already be in its
    // named window.
    if (layout.hint != nullptr) control->setToolTip(FormText(control->window(), layout.hint));
}

QString Translated(pomu::l10n::Text text) {
    // Only pointers are passed, so both texts must end in a null character.
    return QCoreApplication::translate(text.context.data(), text.source.data());
}

QString FormText(const QWidget* form, const char* text) {
    return QCoreApplication::translate(form->objectName().toLatin1().constData(), text);
}

void ApplyTabOrder(QWidget* form, std::span<const TControlLayout> layout) {
    std::vector<const TControlLayout*> byTab;
    for (const TControlLayout& entry : layout) {
        // A negative tab order leaves a control out of the chain.
        if (entry.tabOrder >= 0) byTab.push_back(&entry);
    }
    std::sort(byTab.begin(), byTab.end(), [](auto a, auto b) { return a->tabOrder < b->tabOrder; });
    const auto named = [form](const char* name) {
        return form->findChild<QWidget*>(QString::fromLatin1(name), Qt::FindDirectChildrenOnly);
    };
    // Links neighbours pairwise, A to B and then B to C. Writing i + 1 on the left keeps an empty
    // list from wrapping below zero.
    for (std::size_t i = 0; i + 1 < byTab.size(); ++i) {
        QWidget::setTabOrder(named(byTab[i]->name), named(byTab[i + 1]->name));
    }
}

QString FromShiftJis(std::string_view bytes) {
    QString text;
    // CP932 takes one or two bytes per character, so the byte count is room enough.
    text.reserve(static_cast<qsizetype>(bytes.size()));
    pomu::DecodeCp932(bytes, [&text](char16_t cp) { text.append(QChar(cp)); });
    return text;
}

QFont WindowFont() {
    QFont font;
    // "ＭＳ Ｐゴシック" first, then the Japanese faces that Windows ships, then proportional
    // Japanese gothic faces found on Linux.
    font.setFamilies({QString::fromUtf8("ＭＳ Ｐゴシック"), QStringLiteral("MS PGothic"),
                      QStringLiteral("Yu Gothic UI"), QStringLiteral("Meiryo UI"),
                      QStringLiteral("MS UI Gothic"), QStringLiteral("IPAPGothic"),
                      QStringLiteral("Noto Sans CJK JP"), QStringLiteral("VL PGothic"),
                      QStringLiteral("IPAGothic"), QStringLiteral("Noto Sans JP"),
                      QStringLiteral("Droid Sans Japanese")});
    // Guides Qt's choice when none of the families is installed.
    font.setStyleHint(QFont::SansSerif);
    font.setPixelSize(Scaled(15));
    return font;
}

}  // namespace vcl
