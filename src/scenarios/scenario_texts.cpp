/*
 * Holds the prose that players read and hands it out by reference, either by scenario id or as one
 * fixed set about the program. Long texts are written as adjacent literals that the language joins
 * without adding anything, so each piece needs its own trailing space and a line break exists only
 * where "\n" is written. The space after the em dash bytes also matters: a hex escape swallows
 * every hex digit that follows, so "\x94" directly before the "a" of "as sung" would be read as
 * one longer, invalid escape. SetUpScenario takes the two victory texts from here into the game
 * state, but not the background.
 */
#include "scenarios/scenario_texts.h"

#include <array>

namespace qm {

namespace {

// Entry 0 is the empty set returned for an unknown id; 1..12 follow id order.
// "\xE2\x80\x94" is an em dash in UTF-8.
const std::array<ScenarioTexts, 13> kScenarioTexts = {{
    {"", "", ""},

    // 1 Ashen Lantern
    {"The southern land is rid of Vexmar's evil at last, and once more it is a "
     "place of peace and of joy.\n"
     "\"Just wait till I tell Briar what Tam did with that boat!\"",
     "So much for the prophecy of the riders! The south is mine, and not one of "
     "those riders will ever ride home again.",
     "Vexmar Tollin and his Knellsingers have seized Castle Amberlee and cast a "
     "shadow over the whole southern land. An old prophecy tells of riders who "
     "will come to free it, and Tobiah Lanternsmith's boats are already on their "
     "way."},

    // 2 Beacon Of Tides
    {"Skorth Vannek, there is an old saying on these shores: a coward fights to "
     "save his own skin, a warrior fights so that others may keep theirs. Look "
     "around you. The spirits of all you killed are watching you fall, and now, "
     "at last, they can rest.",
     "You started all of this, Jory, and now I will be the one to end it.",
     "Skorth Vannek's sea rogues rule the islands by fear, and his slaves toil "
     "under the lash. Young Jory has lit the old beacon to call Corran's tribe "
     "and every free creature of the tides to rise against him."},

    // 3 Cinderfen
    {"Morgrath the Mighty, is it? Mighty muddy, more like, face down in the fen!",
     "And where has your great badger run off to now? You woodlanders haven't a "
     "scrap of honour between you!",
     "Morgrath's vermin army has marched out of the marshes of Cinderfen towards "
     "the Abbey, while Krask Bilge's searats sail along the coast to join it. "
     "The Abbey's friends gather around Kestra Flintarrow to stand against them."},

    // 4 Dawn Of Spears
    {"A swift came skimming over the treetops to where the Dawnspears rested by "
     "the river. \"Is it true? Tell me straight, is the horde really gone?\"\n"
     "Hulda nodded towards the water, where the cutthroats' last boats drifted "
     "empty. \"Gone, little one. Grumak Ironclaw will trouble no creature "
     "again.\"\n"
     "The swift looped for joy in the morning air. \"Then I'll carry the news "
     "to every burrow and bough from here to the Abbey!\"\n"
     "The Dawnspears laughed and called after the bird as it flew. \"Tell them "
     "to lay the tables and light the lamps. We're coming home!\"",
     "The fierce badger is beaten at last! Beat the drums and raise the banners, "
     "for Grumak Ironclaw's victory parade marches at dawn!",
     "Grumak Ironclaw's cutthroat horde has come upriver by boat to plunder the "
     "woodlands. Hulda the badger and the Dawnspears of Juniper Crag march out "
     "to meet them before they can reach the Abbey."},

    // 5 Elder Thornwood
    {"Oh, affairs of state are weighty things,\n"
     "They trouble lords and worry kings,\n"
     "But ask a hare what matters most,\n"
     "He'll tell you \"pudding, pie and toast\"!\n"
     "So shut the books and bar the door,\n"
     "The council's talked an hour or more,\n"
     "Bring on the cheese, the cakes, the wine,\n"
     "For state can wait until we dine!\n"
     "\xE2\x80\x94 as sung by Winnet at the victory feast",
     "Too late, Elder Thornwood! You left your mountain far too late, and the "
     "north is mine now.",
     "Ravok Skarn's Iron Horde has swept down the coast and laid siege to "
     "Juniper Crag. Far away on his mountain, Elder Thornwood hears the news and "
     "sets out with Winnet, the shrews and the Rabble to break the siege."},

    // 6 Fenlight
    {"Freedom at last!\n"
     "No more shall we live in fear of Vorgash and the terror of his sea rat "
     "fleets.",
     "Vorgash, ruler of the sea rats, has never lost a battle, and he never "
     "will. With Fenna dead, no one is left to remind him how close she once "
     "came to beating him. And no creature will ever again dare to make light "
     "of his victory.",
     "Vorgash, ruler of the sea rats, has sent Slitfang, Bilgrum and his other "
     "captains to raid the shores of Fenlight. Fenna and Tobiah Lanternsmith "
     "rally the Abbey's friends to drive the sea rats back into the sea."},

    // 7 Gorsehold
    {"\"Don't ee fret, young Aldric. There be hard days a-comin' yet, an' long "
     "roads afore ee, but mark my words: one fine mornin' ee'll wake up wi' the "
     "sun on yer face an' friends all round, an' all this'll seem nowt but a "
     "bad dream.\"\n"
     "\xE2\x80\x94 Hulwyn, in the tale of Gorsehold",
     "Duskrock stands, and Korvash rules it still! So much for runaway slaves "
     "and the soft-pawed peace-lovers who took their side.",
     "Korvash rules Gorsehold from his fortress of Duskrock, and his slaves "
     "labour for him in chains. When young Aldric escapes with a band of them, "
     "the squirrels and shrews of the forest take up their cause."},

    // 8 Hollow Exile
    {"Emberclaw the Maul has beaten his old foe Morrag Threefang at last, and "
     "peace comes home to the land once more.",
     "Once again Morrag Threefang has won by sheer strength, and no creature in "
     "the land can stand against him. His enemies are scattered to the four "
     "winds, fleeing into hills and forests with nowhere left to hide.",
     "Years after their first feud, Morrag Threefang returns at the head of a "
     "great horde, sworn to settle his score with Emberclaw the Maul. Vesper, "
     "Sable Hemlock and the foxes march with him while the Abbey makes ready."},

    // 9 Isle Of Jewels
    {"The dwellers of the Abbey can rest in peace, certain that Zarthen and his "
     "hordes will never trouble them again.",
     "No beast can withstand my eyes! Now my crown is complete!",
     "Zarthen, emperor of the Isle of Jewels, rules from his fortress of Corvane "
     "and seeks the last stone for his crown. The crew of the Seaspray, with "
     "Marra Swiftshaft and Tobin Farshot, sail out to stop him."},

    // 10 Juniper Crag
    {"The Bonereaver hordes are no more, gone for good and all.\n"
     "Surely a new Abbey badge will be made to honour this woodland victory!",
     "The Bonereavers' chief adds yet another victory to his long string of "
     "successes, and this one is the sweetest.",
     "The Bonereavers have landed on the western sands and march on Juniper "
     "Crag. Lord Stormhide calls on King Dunrobin, the Dawnspears, the island "
     "dwellers and the Abbey's friends to hold the fortress."},

    // 11 Kestrel Night
    {"Come gather round, both young and old,\n"
     "Here's steaming pasties, cider cold,\n"
     "Here's hazelnut bread and damson tart,\n"
     "And honeyed scones to warm the heart!\n"
     "Here's watercress and mushroom pie,\n"
     "And trifle stacked up mountain-high,\n"
     "So pass the plates and fill the cup,\n"
     "No hare gets up till all's ate up!\n"
     "\xE2\x80\x94 composed by Clemency the hare, a little out of breath\n"
     "Welcome, friends, every one of you, to the great feast for the defeat of "
     "Gorran Vex and his wicked clan!",
     "I am the true Champion now, not Rillo, and none of you Greyholters can "
     "stop me!",
     "On a wild night, Gorran Vex and Thrask Dor lead the Mirevask and Holdvask "
     "clans out of the western marshes to raid the lands of the Greyholters. "
     "Rillo, Hulda and the Abbeydwellers must drive them back before dawn."},

    // 12 Lark Unbound
    {"You rose from lowly work to a throne, tyrant, but you learned precious "
     "little from it!",
     "Ratguards! After those runaway slaves and drag them back in chains. Any "
     "that still resist can be thrown to the fishes!",
     "Lark Unbound has broken free of the freebooters' chains and, with Wulf "
     "and the otters, leads the other runaway slaves towards the Abbey. The "
     "ruler's Ratguards are already on their trail."},
}};

// The four texts are matched to beginning, closing, signature and roles by position alone. All
// have the same type, so swapping two still compiles and shows the wrong text. A missing comma is
// just as quiet: two texts merge, the later ones move up and the last pointer becomes null. The
// second text opens with a full stop and two spaces, so it reads on from something placed before
// it. That cannot be the first text directly, since this already ends in a full stop and the join
// would read "computer..  More scenarios".
const ProgramBackgroundTexts kProgramBackground = {
    "Quillmark began as a weekend experiment: a small team wanted to see "
    "whether the woodland battles they loved could be played out square by "
    "square on a simple map. The first board was drawn on squared paper, the "
    "first pieces were cut from card, and the rules were argued over at the "
    "kitchen table until they worked. Then it all moved onto the computer.",
    ".  More scenarios are already being planned, carrying the story further "
    "along the coasts and out across the sea. A later version will also bring "
    "a stronger computer opponent, one that looks further ahead, guards its "
    "leaders better and punishes careless moves. "
    "Until then, we hope you enjoy these battles as much as we enjoyed making "
    "them, and we would love to hear which one you want next.",
    "\xE2\x80\x94 The Quillmark team",
    "Design, programming, scenarios and help",
};

}  // namespace

// Here the id is the index itself, without the shift by one that FindScenario uses, because entry
// 0 is taken by the fallback: id 9 reads entry 9, the Isle Of Jewels texts. The result refers to a
// table that lives as long as the program, so callers may keep the reference or its pointers and
// must not free them. Within an entry, victory1 belongs to side 1 even where the roster lists side
// 2 first, as in Kestrel Night, where victory1 celebrates the defeat of Gorran Vex.
const ScenarioTexts& TextsOfScenario(std::uint8_t id) {
    // The limit 12 is written out here and goes with the array size of 13. A new scenario needs a
    // new entry at the end, a larger array and a higher limit, along with kScenarioCount in the
    // catalogue. If only the limit were left behind, id 13 would quietly get the fallback texts;
    // if the array grew without an entry, its last three pointers would be null.
    if (id >= 1 && id <= 12) {
        // Indexing with brackets does no range check on std::array, so the test above is what
        // keeps an id such as 200 from reading past the end.
        return kScenarioTexts[id];
    }
    // Id 0 also lands here, which is what ScenarioIdOfCode returns for an unknown code. The
    // fallback holds real literals, so a caller can use its pointers without testing them for
    // null.
    return kScenarioTexts[0];
}

// Takes no id, as this text belongs to the program and not to a scenario. The reference is to the
// one constant set above, so repeated calls give the same object and the parts are left for the
// caller to put together.
const ProgramBackgroundTexts& ProgramBackground() {
    return kProgramBackground;
}

}  // namespace qm
