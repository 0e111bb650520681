// The colour cards window: filtering as the user types, the nearest colours,
// choosing a swatch, and cards imported or removed.
#include <QLineEdit>
#include <QListView>
#include <QPushButton>
#include <QScreen>
#include <QTemporaryDir>
#include <QtTest>

#include "scheme/CardStore.h"
#include "scheme/qt/CardSwatches.h"
#include "scheme/qt/ColorBoxLabel.h"
#include "scheme/qt/ColourCardsWindow.h"
#include "support/FormFixture.h"

namespace {

// Entries 0-2 are on Farben Müller, 3-5 on Harbour Paints (cards in name order).
const std::vector<cards::ColorCard> kCards = {
    {"Harbour Paints", {{"Deep Harbour", "HB 104", 0x804000}, {"Whitewash", "HB 001", 0xF4F6F8}, {"Café Crème", "HB 210", 0xB4D2E6}}},
    {"Farben Müller", {{"ÉCRU", "FM-7", 0xC8DCE8}, {"Hafenblau", "FM-104", 0x7A3A05}, {"Schiefer", "", 0x504840}}}};

QStringList Shown(const ColourCardsWindow& w) {
    QStringList names;
    const CardSwatchModel* m = w.swatchModel();
    for (int r = 0; r < m->rowCount(); ++r) names << m->index(r).data().toString();
    return names;
}

// The two cards saved in a fresh folder, and a window over them.
struct Cards {
    QTemporaryDir dir;
    platform::ScriptedPlatform p;
    QString folder() const { return dir.path() + "/cards"; }
    Cards() {
        std::string problem;
        for (const cards::ColorCard& card : kCards)
            if (!cards::SaveCard(folder().toStdString(), card, problem)) qFatal("%s", problem.c_str());
    }
};

void ClickRow(ColourCardsWindow& w, int row) {
    QListView* v = w.swatchView();
    QTest::mouseClick(v->viewport(), Qt::LeftButton, {}, v->visualRect(w.swatchModel()->index(row)).center());
}

} // namespace

class ColourCardsWindowTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { qRegisterMetaType<CardPaint>(); }

    // Each keystroke narrows (or, deleted, widens) the list at once.
    void filtersAsTheUserTypes() {
        Cards c;
        auto& p = c.p;
        ColourCardsWindow w(p, c.folder());
        const QStringList all{"ÉCRU", "Hafenblau", "Schiefer", "Deep Harbour", "Whitewash", "Café Crème"};
        QCOMPARE(Shown(w), all);
        const struct { const char* key; QStringList left; } typing[] = {
            {"h", {"Hafenblau", "Schiefer", "Deep Harbour", "Whitewash", "Café Crème"}},
            {"a", {"Hafenblau", "Deep Harbour", "Whitewash", "Café Crème"}},
            {"f", {"Hafenblau"}},
            {"x", {}},
        };
        for (const auto& t : typing) {
            QTest::keyClicks(w.searchField(), t.key);
            QCOMPARE(Shown(w), t.left);
        }
        QTest::keyClick(w.searchField(), Qt::Key_Backspace);
        QCOMPARE(Shown(w), QStringList{"Hafenblau"});
    }

    // The box's colour is a little off Hafenblau and near Deep Harbour: they
    // come first, in that order.
    void nearestListsTheClosestFirst() {
        Cards c;
        auto& p = c.p;
        ColourCardsWindow w(p, c.folder());
        std::optional<int32_t> box;
        w.setBoxColorSource([&box] { return box; });
        QPushButton* nearest = w.findChild<QPushButton*>();  // the first button: Nearest to Box
        QVERIFY(nearest && nearest->text() == "&Nearest to Box");
        nearest->click();  // no colour yet: said so, list unchanged
        QCOMPARE(p.messages.size(), 1);
        QCOMPARE(Shown(w).size(), 6);
        box = 0x7A3A04;
        nearest->click();
        QCOMPARE(Shown(w).mid(0, 2), (QStringList{"Hafenblau", "Deep Harbour"}));
        QVERIFY(w.swatchModel()->index(0).data(CardSwatchModel::DifferenceRole).toDouble() < 1.0);
        QTest::keyClicks(w.searchField(), "fm");  // typing goes back to the list
        QCOMPARE(Shown(w), (QStringList{"ÉCRU", "Hafenblau"}));
        QVERIFY(!w.swatchModel()->index(0).data(CardSwatchModel::DifferenceRole).isValid());
    }

    // A click, or Return on the current swatch, reports its colour and paint.
    void choosingASwatchReportsItsColourAndPaint() {
        Cards c;
        auto& p = c.p;
        ColourCardsWindow w(p, c.folder());
        w.resize(700, 500);
        QSignalSpy chosen(&w, &ColourCardsWindow::colourChosen);
        ClickRow(w, 1);
        QTest::keyClicks(w.searchField(), "harbour");
        ClickRow(w, 2);
        w.swatchView()->setCurrentIndex(w.swatchModel()->index(0));
        QTest::keyClick(w.swatchView(), Qt::Key_Return);
        QCOMPARE(chosen.size(), 3);
        const struct { int32_t color; CardPaint paint; } expected[] = {
            {0x7A3A05, {"Hafenblau", "FM-104", "Farben Müller"}},
            {0xB4D2E6, {"Café Crème", "HB 210", "Harbour Paints"}},
            {0x804000, {"Deep Harbour", "HB 104", "Harbour Paints"}},
        };
        for (int i = 0; i < 3; ++i) {
            QCOMPARE(chosen[i][0].value<int32_t>(), expected[i].color);
            QVERIFY(chosen[i][1].value<CardPaint>() == expected[i].paint);
        }
    }

    // Removing asks first; importing through the window shows the new card.
    void cardsRemovedAndImportedAreShownAtOnce() {
        Cards c;
        auto& p = c.p;
        ColourCardsWindow w(p, c.folder());
        QSignalSpy changed(&w, &ColourCardsWindow::cardsChanged);
        w.swatchView()->setCurrentIndex(w.swatchModel()->index(1));  // Hafenblau, Farben Müller
        p.answers = {platform::Answer::No, platform::Answer::Yes};
        w.removeCard();
        QCOMPARE(Shown(w).size(), 6);
        w.swatchView()->setCurrentIndex(w.swatchModel()->index(1));
        w.removeCard();
        QCOMPARE(Shown(w), (QStringList{"Deep Harbour", "Whitewash", "Café Crème"}));
        QVERIFY(p.messages.value(1).text.startsWith("Remove the colour card \u201CFarben Müller\u201D with its 3 colours?"));
        QCOMPARE(FilesIn(c.folder()), QStringList{"Harbour Paints.gpl"});

        const QString file = c.folder() + "/../coast.gpl";
        QVERIFY(PutFile(file, "GIMP Palette\n200 190 170 Sandbar (CO 12)\n"));
        p.openChoices = {{false, file}};
        w.importCard();
        QTest::keyClicks(w.searchField(), "coast");
        QCOMPARE(Shown(w), QStringList{"Sandbar"});
        QCOMPARE(changed.size(), 2);
    }

    // First shown to the right of the main window, kept on the screen; moved
    // by the user, it stays where it was put.
    void opensBesideTheMainWindowOnTheScreen() {
        Cards c;
        QWidget main;
        main.setGeometry(20, 30, 300, 200);
        main.show();
        const QRect screen = main.screen()->availableGeometry();
        for (const int mainWidth : {300, screen.width() - 100}) {
            main.resize(mainWidth, 200);
            ColourCardsWindow w(c.p, c.folder(), &main);
            w.resize(300, 250);
            w.showBeside(&main);
            QVERIFY(w.isVisible() && w.isWindow());
            QVERIFY(screen.contains(w.geometry()));
            QCOMPARE(w.geometry().top(), main.geometry().top());
            if (mainWidth == 300) QVERIFY(w.frameGeometry().left() > main.frameGeometry().right());
            w.move(5, 5);
            w.hide();
            w.showBeside(&main);
            QCOMPARE(w.pos(), QPoint(5, 5));
        }
    }

    // A box's tooltip names its paint only when its colour came from a card.
    void boxTooltipNamesTheCardPaint_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("color");
        QTest::addColumn<QStringList>("paint");
        QTest::addColumn<QString>("tip");
        const QString dash = QStringLiteral(" \u2014 ");
        QTest::newRow("no code") << "Trim" << 0x504840 << QStringList{"Schiefer", "", "Farben Müller"}
                                 << "Trim\nSchiefer" + dash + "Farben Müller card";
        QTest::newRow("unnamed box") << "" << 0x804000 << QStringList{"Deep Harbour", "HB 104", "Harbour Paints"}
                                     << "Deep Harbour" + dash + "HB 104" + dash + "Harbour Paints card";
        QTest::newRow("dialog colour") << "Door" << 0x102030 << QStringList{"", "", ""} << "";
        QTest::newRow("no colour") << "Door" << kButtonFace << QStringList{"Whitewash", "HB 001", "Harbour Paints"} << "";
    }
    void boxTooltipNamesTheCardPaint() {
        QFETCH(QString, name);
        QFETCH(int, color);
        QFETCH(QStringList, paint);
        ColorBox box{name.toStdString(), color, 0, {paint[0].toStdString(), paint[1].toStdString(), paint[2].toStdString()}};
        QTEST(ColorBoxToolTip(box), "tip");
    }
};

QTEST_MAIN(ColourCardsWindowTest)
#include "ColourCardsWindow_test.moc"
