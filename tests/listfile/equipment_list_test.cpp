// The equipment list as a document, without Qt: an edit reads and determines its row again and
// forgets an answer the new table does not ask, rows of a file that are no item come back as they
// went, and its classified CSV is what keturo-cli batch writes of its file.
#include "listfile/equipment_list.h"

#include <cstdio>
#include <gtest/gtest.h>
#include <memory>
#include <string>

namespace keturo::listfile {
namespace {

using namespace items;

EquipmentList read(const std::string& text, Language language, const NumberFormat& format) {
    std::unique_ptr<std::FILE, int (*)(std::FILE*)> file(std::tmpfile(), &std::fclose);
    std::fwrite(text.data(), 1, text.size(), file.get());
    std::rewind(file.get());
    ListReader reader(file.get(), language);
    EXPECT_EQ(reader.start(), "");
    EquipmentList list(language, format, DirectiveEdition::Ped97_23_EC);
    list.replace(list.entriesFrom(reader, numberFormatForDelimiter(reader.delimiter())),
                 reader.ignoredColumnNames());
    return list;
}

TEST(EquipmentList, AnEditDeterminesItsRowAgain) {
    EquipmentList list = read("tag;type;state;group;ps;size;unstable\n"
                              "G1;vessel;gas;1;10;10;yes\n",
                              Language::Dutch, NumberFormat::comma());
    ASSERT_EQ(list.size(), 1U);
    EXPECT_EQ(list.cell(0, CategoryColumn), "III (uitzondering)");
    EXPECT_EQ(list.cell(0, Unstable), "yes");
    // A liquid of group 2 is table 4, which asks no question: the answer goes.
    ASSERT_TRUE(list.edit(0, State, "liquid"));
    ASSERT_TRUE(list.edit(0, Group, "2"));
    EXPECT_EQ(list.cell(0, TableColumn), "4");
    EXPECT_EQ(list.cell(0, Unstable), "");
    // Back to a gas of group 1: asked again, unanswered, so no exception.
    ASSERT_TRUE(list.edit(0, State, "gas"));
    ASSERT_TRUE(list.edit(0, Group, "1"));
    EXPECT_EQ(list.cell(0, CategoryColumn), "II");
    // A word the column does not offer changes nothing.
    EXPECT_FALSE(list.edit(0, Type, "tank"));
    EXPECT_EQ(list.cell(0, Type), "vessel");
    // A number is kept as the list writes it.
    ASSERT_TRUE(list.edit(0, Ps, "1.000,0"));
    EXPECT_EQ(list.cell(0, Ps), "1000");
}

TEST(EquipmentList, TheFluidsDataDeriveTheGroupAndTravelWithTheList) {
    // A ';' file has decimal commas; the list here types points.
    EquipmentList list = read("tag;type;state;group;ps;size;hazards;ts;flashpoint\n"
                              "L1;vessel;liquid;;10;100;H226 H319;60,5;40\n"
                              "L2;vessel;liquid;1;10;100;;;\n"
                              "L3;vessel;liquid;2;10;100;H225;;\n"
                              "L4;vessel;liquid;;10;100;H226;;\n",
                              Language::English, NumberFormat::dot());
    ASSERT_EQ(list.size(), 4U);
    EXPECT_EQ(list.cell(0, Group), "");
    EXPECT_EQ(list.cell(0, Ts), "60.5");
    EXPECT_EQ(list.cell(0, TableColumn), "3");
    EXPECT_EQ(
        list.cell(0, GroupReasonColumn),
        "group 1: H226 (flammable liquid, category 3); TS 60.5 °C above the flashpoint 40 °C");
    EXPECT_EQ(list.cell(1, GroupReasonColumn), std::nullopt); // given, not derived
    EXPECT_EQ(
        list.cell(2, ErrorColumn),
        "column group: group 2 given, but H225 (flammable liquid, category 2) makes it group 1");
    EXPECT_EQ(list.cell(3, ErrorColumn),
              "column hazards: H226 (flammable liquid, category 3) decides the group only with TS "
              "and the flashpoint: give both");
    // TS typed not above the flashpoint: group 2, table 4.
    ASSERT_TRUE(list.edit(0, Ts, "40"));
    EXPECT_EQ(list.cell(0, TableColumn), "4");
    // The columns are written, in the file's numbers, and read back the same.
    const std::string saved = list.fileText(NumberFormat::comma());
    EXPECT_NE(saved.find("kvi_purpose;hazards;ts;flashpoint\n"), std::string::npos) << saved;
    EXPECT_NE(saved.find("L1;vessel;liquid;;10;100;;;no;;;H226 H319;40;40\n"), std::string::npos)
        << saved;
    const EquipmentList again = read(saved, Language::English, NumberFormat::dot());
    EXPECT_EQ(again.cell(0, GroupReasonColumn), list.cell(0, GroupReasonColumn));
    EXPECT_EQ(again.cell(3, ErrorColumn), list.cell(3, ErrorColumn));
    EXPECT_EQ(list.classifiedCsv(NumberFormat::dot()), again.classifiedCsv(NumberFormat::dot()));

    // A list that does not use them is written without them.
    ASSERT_TRUE(list.edit(0, Hazards, ""));
    ASSERT_TRUE(list.edit(0, Ts, ""));
    ASSERT_TRUE(list.edit(0, Flashpoint, ""));
    list.remove(3, 1);
    list.remove(2, 1);
    EXPECT_EQ(list.cell(0, ErrorColumn), "column group: no value");
    ASSERT_TRUE(list.edit(0, Group, "2"));
    EXPECT_EQ(list.fileText(NumberFormat::dot()),
              "tag,type,state,group,ps,size,unstable,ts350,kvi,kvi_class,kvi_purpose\n"
              "L1,vessel,liquid,2,10,100,,,no,,\n"
              "L2,vessel,liquid,1,10,100,,,no,,\n");
}

TEST(EquipmentList, AccessoriesAndAssembliesTravelWithTheList) {
    EquipmentList list = read("tag;type;state;group;ps;size;volume;dn;protected_category;"
                              "assembly;protects\n"
                              "XV;pressure-accessory;gas;1;16;;10;400;;skid;\n"
                              "PSV;veiligheidsappendage;;;;;;;ii;skid;XV\n"
                              "V;vessel;gas;1;2,5;100;;;;;\n",
                              Language::English, NumberFormat::dot());
    ASSERT_EQ(list.size(), 3U);
    EXPECT_EQ(list.cell(0, CategoryColumn), "III");
    EXPECT_EQ(list.cell(0, TableColumn), "6");
    EXPECT_EQ(
        list.cell(0, RuleColumn).value_or("").rfind("pressure accessory: volume → table 1", 0), 0U);
    EXPECT_EQ(list.cell(1, CategoryColumn), "II (exception)");
    EXPECT_EQ(list.cell(1, ProtectedCategory), "II");
    EXPECT_EQ(list.cell(1, State), ""); // not given, not needed
    EXPECT_EQ(list.cell(1, Group), "");
    EXPECT_EQ(list.cell(1, ErrorColumn), std::nullopt);
    // A number typed into V is kept as the list writes it; an accessory's size stays empty.
    ASSERT_TRUE(list.edit(0, Volume, "1,000.0"));
    EXPECT_EQ(list.cell(0, Volume), "1000");
    EXPECT_EQ(list.cell(0, TableColumn), "1"); // V 1000 at 16 bar: table 1 gives IV
    const std::string saved = list.fileText(NumberFormat::comma());
    EXPECT_NE(saved.find("kvi_purpose;volume;dn;protected_category;assembly;protects\n"),
              std::string::npos)
        << saved;
    EXPECT_NE(saved.find("PSV;safety-accessory;;;;;;;no;;;;;II;skid;XV\n"), std::string::npos)
        << saved;
    EXPECT_NE(saved.find("V;vessel;gas;1;2,5;100;;;no;;;;;;;\n"), std::string::npos) << saved;
    const EquipmentList again = read(saved, Language::English, NumberFormat::dot());
    EXPECT_EQ(again.classifiedCsv(NumberFormat::dot()), list.classifiedCsv(NumberFormat::dot()));
    // Only a safety accessory has a protected category or protects items.
    EXPECT_TRUE(list.edit(2, Protects, "XV"));
    EXPECT_EQ(list.cell(2, ErrorColumn), "column protects: only a safety accessory protects items");
}

TEST(EquipmentList, RowsOfAFileComeBackAsTheyWent) {
    const std::string text = "tag,type,state,group,ps,size,remarks\n"
                             "A,tank,gas,1,1,1,kept\n"
                             "B,vessel,gas\n"
                             "C,vessel,gas,1,\"1,500\",10,\n";
    const EquipmentList list = read(text, Language::English, NumberFormat::dot());
    ASSERT_EQ(list.size(), 3U);
    EXPECT_EQ(list.cell(0, ErrorColumn), "column type: unknown equipment type 'tank'");
    EXPECT_EQ(list.cell(1, ErrorColumn), "3 fields, not as many as the header's columns");
    EXPECT_EQ(list.cell(2, TableColumn), "1");
    EXPECT_EQ(list.cell(2, ErrorColumn), "column ps: 1,500 can be 1500 or 1.5: write 1500 or 1.5");
    const std::string saved = list.fileText(NumberFormat::dot());
    const EquipmentList again = read(saved, Language::English, NumberFormat::dot());
    for (std::size_t row = 0; row < list.size(); ++row) {
        for (int column = 0; column < ListColumnCount; ++column) {
            EXPECT_EQ(again.cell(row, column), list.cell(row, column)) << row << " " << column;
        }
    }
    EXPECT_EQ(again.fileText(NumberFormat::dot()), saved);
    // The classified CSV names each error's line in the file as it would be saved.
    const std::string classified = list.classifiedCsv(NumberFormat::dot());
    EXPECT_NE(classified.find("A,,?,false,?,,,,,,\"line 2, column type: unknown equipment type "
                              "'tank'\",97/23/EC"),
              std::string::npos)
        << classified;
}

} // namespace
} // namespace keturo::listfile
