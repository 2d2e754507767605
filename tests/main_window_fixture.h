#pragma once

#include <QDir>
#include <QtTest>
#include <chrono>
#include <filesystem>
#include <memory>
#include <optional>

#include "l10n/language.h"
#include "ui/Desktop.h"
#include "ui/Unit1.h"
#include "ui/Unit2.h"
#include "ui/path/PathText.h"
#include "ui/vcl/Controls.h"
#include "ui/vcl/Forms.h"

// The window paints first and lists its folder after; the lists then follow the disk once
// their watches are set up. A list lays its items out in a pass of the event loop after they
// came: that pass is made too, so that a picture of the list taken next shows them.
inline void WaitForTheLists() {
    QTRY_VERIFY(!Form1->DirectoryListBox1->Reading() && !Form1->FileListBox1->Reading());
    QTRY_VERIFY(Form1->FileSystem().WatchesAreSet());
    QCoreApplication::processEvents();
}

// The window's answers come through its event queue: they are awaited before what they changed
// is looked at.
inline void Settle() { QTRY_VERIFY(!Form1->Busy()); }

// A click on an item of the file list, by its name; its answer not awaited.
inline void ClickItemWithoutWaiting(const QString& name) {
    const int row = Form1->FileListBox1->Row(name);
    QVERIFY2(row >= 0, qPrintable(name));
    const QRect rect = Form1->FileListBox1->ItemRect(row);
    QTest::mouseClick(Form1->FileListBox1->viewport(), Qt::LeftButton, {}, rect.center());
}

// A click on an item of the file list, by its name, and the answer it asks for.
inline void ClickItem(const QString& name) {
    ClickItemWithoutWaiting(name);
    Settle();
}

// The main window as the program starts it, in a folder of the test's own: started before each
// test function, gone after it.
class MainWindowFixture {
  public:
    // Starts the window in `folder` (made, with its files, by the test), shown, its lists
    // filled and followed on the disk; in `language` as the program would speak it, else in the
    // texts as written (Japanese).
    void Start(const std::filesystem::path& folder,
               std::optional<pomu::l10n::Language> language = std::nullopt) {
        previousFolder_ = QDir::currentPath();
        QDir::setCurrent(paths::FromPath(folder));
        int argc = 0;
        application_ = std::make_unique<vcl::TApplication>(argc, nullptr);
        application_->Initialize();
        if (language) desktop::UseLanguage(*language);
        application_->SetTitle(QCoreApplication::translate("main", "ぽむッ！"));
        application_->CreateForm(Form1);
        application_->CreateForm(Form2);
        // A busy test machine must not turn the file system's answers into late ones.
        Form1->FileSystem().SetPatience(std::chrono::seconds(5));
        Form1->show();
        QVERIFY(QTest::qWaitForWindowExposed(Form1));
        WaitForTheLists();
    }

    void Stop() {
        application_.reset();
        Form1 = nullptr;
        Form2 = nullptr;
        QDir::setCurrent(previousFolder_);
    }

  private:
    std::unique_ptr<vcl::TApplication> application_;
    QString previousFolder_;
};
