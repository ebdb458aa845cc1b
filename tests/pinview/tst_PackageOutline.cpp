/*
 * Checks the table-driven geometry of chip packages: ForPackage picks an outline by package name
 * and pin count, and the other calls derive body size, logo place and pin rectangles from that
 * outline's margin, pitch and pin length. Expected values are plain numbers, so a change to an
 * outline row shows up here even where the derived drawing still looks plausible. The data slots
 * feed the table tests one row at a time, and the later tests follow single pins through
 * PinPlacements. Coordinates start at the top left corner of the body with y growing downwards, so
 * pins outside the body on the left or top have negative positions.
 */
#include "TestRegistry.h"
#include "pinview/PackageOutline.h"

#include <QTest>

// Outline variants, body sizes, pin numbering and placement.
class TestPackageOutline : public QObject
{
    Q_OBJECT
private slots:
    // Qt Test runs this slot before variantAndBody and then calls that test once for each row, so
    // the column names and types here must match its QFETCH and QTEST uses.
    void variantAndBody_data()
    {
        QTest::addColumn<QString>("package");
        QTest::addColumn<int>("pinNums");
        QTest::addColumn<int>("x");
        QTest::addColumn<int>("y");
        // This is the margin used for drawing, which for QFN is larger than the margin stored in
        // the outline.
        QTest::addColumn<int>("margin");
        QTest::addColumn<int>("pitch");
        QTest::addColumn<int>("pinLength");
        QTest::addColumn<QSize>("body");
        QTest::addColumn<int>("logoPx");

        // The stored margin of 45 grows by half the pitch, rounded down, plus 5: 45 + 12 + 5 = 62.
        // The body side is then two margins plus twelve pitches, 124 + 300 = 424.
        QTest::newRow("QFN 48 uses the other row, margin grows") << "QFN" << 48 << 12 << 12 << 62 << 25 << 45
                                                                 << QSize(424, 424) << 180;
        QTest::newRow("QFN 20") << "QFN" << 20 << 5 << 5 << 56 + 20 + 5 << 40 << 56 << QSize(362, 362) << 180;
        // With no pins along x the width cannot come from a pin count and is 284, while the height
        // still follows the pitch: 2 * 10 + 10 * 40 = 420.
        QTest::newRow("TSSOP 20") << "TSSOP" << 20 << 0 << 10 << 10 << 40 << 56 << QSize(284, 420) << 180;
        // LQFP draws with its stored margin unchanged, so the side is 2 * 22 + 12 * 25 = 344.
        QTest::newRow("LQFP 48") << "LQFP" << 48 << 12 << 12 << 22 << 25 << 45 << QSize(344, 344) << 180;
        QTest::newRow("LQFP 64 other row") << "LQFP" << 64 << 16 << 16 << 22 << 22 << 42 << QSize(396, 396) << 240;
        QTest::newRow("LQFP 80 other row") << "LQFP" << 80 << 20 << 20 << 22 << 22 << 42 << QSize(484, 484) << 180;
        QTest::newRow("LQFP 100") << "LQFP" << 100 << 25 << 25 << 25 << 18 << 36 << QSize(500, 500) << 330;
    }

    void variantAndBody()
    {
        QFETCH(QString, package);
        QFETCH(int, pinNums);
        QFETCH(int, x);
        QFETCH(int, y);
        const PackageOutline outline = PackageOutline::ForPackage(package, pinNums);
        // Checked first, since an unknown package also returns an outline object and the size
        // comparisons would then fail with a less clear message.
        QVERIFY(outline.IsDrawable());
        QTEST(outline.DrawMargin(), "margin");
        QTEST(outline.pitch, "pitch");
        QTEST(outline.pinLength, "pinLength");
        // x is the number of pins along the bottom and top, y the number along the left and right
        // sides.
        QTEST(outline.BodySize(x, y), "body");
        QTEST(outline.LogoPixelSize(), "logoPx");
    }

    // Every outline row with all its values: a digit wrong in one row shifts every text of
    // that package.
    void everyOutlineRow_data()
    {
        QTest::addColumn<QString>("package");
        QTest::addColumn<int>("pinNums");
        QTest::addColumn<QList<int>>("sizes"); // M, P, L, name size base, pin text px
        // The four offsets in this column and the next two are in the order left, bottom, right,
        // top, which the sides lambda of everyOutlineRow must keep.
        QTest::addColumn<QList<int>>("name");
        QTest::addColumn<QList<int>>("number");
        QTest::addColumn<QList<int>>("mark");
        using L = QList<int>;
        QTest::newRow("LQFP 32") << "LQFP" << 32 << L{36, 36, 52, 23, 15} << L{5, 7, 5, 5} << L{7, 33, 33, 34}
                                 << L{3, 10, 4, 9};
        QTest::newRow("LQFP 48") << "LQFP" << 48 << L{22, 25, 45, 23, 12} << L{1, 2, 1, 0} << L{5, 28, 28, 28}
                                 << L{0, 5, 0, 3};
        QTest::newRow("LQFP 100") << "LQFP" << 100 << L{25, 18, 36, 40, 10} << L{0, 0, 0, 0} << L{7, 28, 28, 30}
                                  << L{-3, 2, -3, 1};
        QTest::newRow("LQFP 144") << "LQFP" << 144 << L{25, 15, 30, 28, 9} << L{-1, -1, -1, -1} << L{5, 26, 28, 30}
                                  << L{-5, 0, -5, -1};
        QTest::newRow("LQFP 64") << "LQFP" << 64 << L{22, 22, 42, 30, 12} << L{2, 2, 2, 2} << L{5, 28, 28, 28}
                                 << L{-1, 5, 0, 3};
        QTest::newRow("QFN 20") << "QFN" << 20 << L{56, 40, 56, 23, 15} << L{5, 7, 5, 7} << L{-2, 27, 27, 27}
                                << L{6, 13, 7, 11};
        QTest::newRow("QFN 28") << "QFN" << 28 << L{56, 40, 56, 23, 15} << L{5, 7, 5, 7} << L{-2, 27, 28, 29}
                                << L{6, 13, 7, 11};
        QTest::newRow("QFN 32") << "QFN" << 32 << L{52, 36, 52, 23, 15} << L{4, 6, 4, 5} << L{0, 27, 27, 27}
                                << L{5, 11, 5, 9};
        QTest::newRow("QFN 36") << "QFN" << 36 << L{52, 36, 52, 23, 15} << L{4, 6, 4, 5} << L{-3, 28, 29, 29}
                                << L{5, 11, 5, 9};
        QTest::newRow("QFN 60") << "QFN" << 60 << L{42, 28, 42, 23, 12} << L{4, 6, 2, 4} << L{0, 24, 24, 24}
                                << L{0, 5, 0, 3};
        QTest::newRow("QFN 48") << "QFN" << 48 << L{45, 25, 45, 23, 12} << L{1, 3, 1, 1} << L{0, 24, 24, 24}
                                << L{-1, 5, 0, 3};
        // TSSOP has pins on the left and right sides, and its number and mark offsets for bottom
        // and top are 0.
        QTest::newRow("TSSOP 20") << "TSSOP" << 20 << L{10, 40, 56, 23, 16} << L{6, 7, 6, 7} << L{7, 0, 35, 0}
                                  << L{6, 0, 7, 0};
        QTest::newRow("TSSOP 28") << "TSSOP" << 28 << L{10, 40, 56, 23, 16} << L{6, 7, 6, 7} << L{7, 0, 35, 0}
                                  << L{6, 0, 7, 0};
    }

    void everyOutlineRow()
    {
        QFETCH(QString, package);
        QFETCH(int, pinNums);
        const PackageOutline o = PackageOutline::ForPackage(package, pinNums);
        // Reads the offsets through ForSide, so a mix-up in how a side maps to its value fails
        // here as well as a wrong value in the table.
        auto sides = [](const PackageTextOffsets &offsets) {
            return QList<int>{offsets.ForSide(PinSideLeft), offsets.ForSide(PinSideBottom),
                              offsets.ForSide(PinSideRight), offsets.ForSide(PinSideTop)};
        };
        // These are the stored fields, so QFN 48 gives 45 here and not the 62 that DrawMargin
        // returns. The extra parentheses keep the commas inside the braces from splitting the
        // macro argument.
        QTEST((QList<int>{o.margin, o.pitch, o.pinLength, o.nameSizeBase, o.pinTextPx}), "sizes");
        QTEST(sides(o.nameOffsets), "name");
        QTEST(sides(o.numberOffsets), "number");
        QTEST(sides(o.markOffsets), "mark");
    }

    void logoPlace_data()
    {
        QTest::addColumn<QString>("package");
        QTest::addColumn<int>("pinNums");
        QTest::addColumn<QPoint>("shift"); // from the body centre
        QTest::addColumn<int>("pixels");
        // The x shift centres the logo by half its pixel size, 240 / 2 = 120. The y shift has no
        // such link to the size and must be listed for each package.
        QTest::newRow("LQFP 64") << "LQFP" << 64 << QPoint(-120, -240) << 240;
        QTest::newRow("LQFP 100") << "LQFP" << 100 << QPoint(-165, -350) << 330;
        // The exception to the centring: 180 pixels would give -90, but this outline uses -100.
        QTest::newRow("TSSOP 28") << "TSSOP" << 28 << QPoint(-100, -190) << 180;
        QTest::newRow("TSSOP 20") << "TSSOP" << 20 << QPoint(-90, -190) << 180;
        QTest::newRow("LQFP 48") << "LQFP" << 48 << QPoint(-90, -190) << 180;
        QTest::newRow("QFN 64") << "QFN" << 64 << QPoint(-90, -190) << 180;
    }

    void logoPlace()
    {
        QFETCH(QString, package);
        QFETCH(int, pinNums);
        QFETCH(QPoint, shift);
        const PackageOutline outline = PackageOutline::ForPackage(package, pinNums);
        // Both lengths are odd on purpose, to pin down that the halves round down: 301 / 2 is 150
        // and 421 / 2 is 210. For LQFP 64 the logo therefore starts at (30, -30), above the body's
        // top edge.
        QCOMPARE(outline.LogoPos(QSize(301, 421)), QPoint(150, 210) + shift);
        QTEST(outline.LogoPixelSize(), "pixels");
    }

    // An unknown name is no error for the caller: it gets an outline that is not drawable and
    // yields an empty placement list. Names are matched with their case, so "lqfp" is as unknown
    // as "BGA".
    void unknownPackageDrawsNothing()
    {
        const PackageOutline outline = PackageOutline::ForPackage(QStringLiteral("BGA"), 64);
        QVERIFY(!outline.IsDrawable());
        QVERIFY(outline.PinPlacements(16, 16).isEmpty());
        QVERIFY(!PackageOutline::ForPackage(QStringLiteral("lqfp"), 64).IsDrawable());
    }

    // Pin 1 is at the top of the left side and the count runs counter-clockwise: down the left,
    // rightwards along the bottom, up the right and leftwards along the top.
    void pinsAreNumberedAroundThePackage()
    {
        const QList<PinPlacement> pins = PackageOutline::ForPackage(QStringLiteral("LQFP"), 64).PinPlacements(16, 16);
        QCOMPARE(pins.size(), 64);
        // The list is in pin order, so pin n sits at index n - 1; the placement tests below index
        // it that way.
        for (int i = 0; i < pins.size(); ++i)
            QCOMPARE(pins.at(i).pinNum, i + 1);
        // Returns the number of the pin at one end of a side, the largest or smallest y or x of
        // its rectangle. It must be asked for sides that have pins, as best stays null otherwise.
        auto lowest = [&](int side, bool byY, bool largest) {
            const PinPlacement *best = nullptr;
            for (const PinPlacement &p : pins) {
                if (p.side != side)
                    continue;
                const int v = byY ? p.pinRect.y() : p.pinRect.x();
                // The 0 is never compared, because the test below accepts the first pin of the
                // side before it looks at b.
                const int b = best ? (byY ? best->pinRect.y() : best->pinRect.x()) : 0;
                if (!best || (largest ? v > b : v < b))
                    best = &p;
            }
            return best->pinNum;
        };
        QCOMPARE(lowest(PinSideLeft, true, true), 16);   // lowest pin of the left side
        QCOMPARE(lowest(PinSideBottom, false, false), 17); // left-most bottom pin
        QCOMPARE(lowest(PinSideRight, true, true), 33);  // bottom-most right pin
        QCOMPARE(lowest(PinSideTop, false, true), 49);   // right-most top pin
    }

    // The numbering goes down the left side and continues at the bottom of the right side, with no
    // rotated texts since there are no bottom or top pins.
    void tssopHasTwoSides()
    {
        const PackageOutline outline = PackageOutline::ForPackage(QStringLiteral("TSSOP"), 12);
        const QList<PinPlacement> pins = outline.PinPlacements(0, 6);
        QCOMPARE(pins.size(), 12);
        QCOMPARE(pins.at(0).side, int(PinSideLeft));
        QCOMPARE(pins.at(6).side, int(PinSideRight));
        // The body is 2 * 10 + 6 * 40 = 260 high, so pin 7 starts at 260 - 10 - 40 = 210.
        QCOMPARE(pins.at(6).pinRect.y(), outline.BodySize(0, 6).height() - 10 - 40); // pin 7 at the bottom right
        for (const PinPlacement &p : pins)
            QCOMPARE(p.rotation, 0);
    }

    void placementFollowsTheTable()
    {
        // LQFP 48: M 22, P 25, L 45, body 344.
        const QList<PinPlacement> lqfp = PackageOutline::ForPackage(QStringLiteral("LQFP"), 48).PinPlacements(12, 12);
        // Pin 2 starts one pitch below the margin, at 22 + 25 = 47, and lies left of the body by
        // its length of 45. The left name offset of 1 puts the name at y 48, and the left mark
        // offset of 0 keeps the mark at y 47.
        const PinPlacement &left2 = lqfp.at(1);
        QCOMPARE(left2.pinRect, QRect(-45, 47, 45, 25));
        QCOMPARE(left2.namePos, QPoint(-47, 48));
        QCOMPARE(left2.numberPos, QPoint(5, 46));
        QCOMPARE(left2.markPos, QPoint(-61, 47));
        // Index 12 is pin 13, the first one on the bottom: it starts at the margin and its
        // rectangle is turned to 25 wide and 45 high. The bottom name offset of 2 is taken off the
        // pin's right edge, 47 - 2 = 45.
        const PinPlacement &bottom1 = lqfp.at(12);
        QCOMPARE(bottom1.pinRect, QRect(22, 344, 25, 45));
        QCOMPARE(bottom1.namePos, QPoint(22 + 25 - 2, 342));
        QCOMPARE(bottom1.rotation, 90);
        // Index 36 is pin 37, the first one on the top, counted from the right: 344 - 22 - 25 =
        // 297. Its mark adds the top offset of 3 to that x.
        const PinPlacement &top1 = lqfp.at(36);
        QCOMPARE(top1.pinRect, QRect(344 - 22 - 25, -45, 25, 45));
        QCOMPARE(top1.markPos, QPoint(297 + 3, -66));
        QCOMPARE(top1.rotation, -90);

        // QFN 48: M 62 after the increase, pads inside the body.
        const QList<PinPlacement> qfn = PackageOutline::ForPackage(QStringLiteral("QFN"), 48).PinPlacements(12, 12);
        QCOMPARE(qfn.at(0).pinRect, QRect(0, 62, 45, 25));
        // Pin 25 opens the right side from the bottom, and its pad ends at the body edge, where an
        // LQFP pin would begin.
        QCOMPARE(qfn.at(24).pinRect, QRect(424 - 45, 424 - 62 - 25, 45, 25));
        QCOMPARE(qfn.at(24).configedPos, QPoint(421, 424 - 62 - 25 + 1));
        QCOMPARE(PackageOutline::ForPackage(QStringLiteral("QFN"), 48).PinOneMarkRect(), QRect(72, 72, 15, 15));
    }
};

// The moc file included next defines the meta-object code of the class; a Q_OBJECT class declared
// in a .cpp does not link without it.
FORGE_TEST_CLASS(TestPackageOutline)
#include "tst_PackageOutline.moc"
