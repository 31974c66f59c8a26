/*
 * Describes the test classes to the reflection registry. Each describe overload fills a
 * TypeBuilder with a name, fields, properties and methods, and registerAll hands four of the types
 * to eng::registerTypes. Launcher and Record are absent from that call: they get registered
 * because Bow and RecordPlus name them as bases.
 */
#include "TestTypes.h"

namespace testtypes {

void describe(eng::TypeBuilder<Target>& t) {
    t.name("Target");
    t.field("hits", &Target::hits);
}

void describe(eng::TypeBuilder<Launcher>& t) {
    t.name("Launcher");
    t.field("shots", &Launcher::shots).notStored();
    t.field("power", &Launcher::power);
    t.field("label", &Launcher::label);
    t.field("aim", &Launcher::aim);
    t.field("history", &Launcher::history);
    t.field("coins", &Launcher::coins);
    t.field("mode", &Launcher::mode);
    t.property("Range", &Launcher::Range, &Launcher::SetRange);
    // Without a setter the property is read-only, so a write to it is refused.
    t.property("Kind", &Launcher::Kind);
    t.method("Fire", &Launcher::Fire)
        .method("Kind", &Launcher::Kind)
        .method("SetPower", &Launcher::SetPower)
        .method("Reset", &Launcher::Reset)
        .method("Aim", &Launcher::Aim)
        .method("SetMode", &Launcher::SetMode)
        .method("Mix", &Launcher::Mix)
        .method("Snap", &Launcher::Snap)
        .method("SnapOddly", &Launcher::SnapOddly)
        .method("Twice", &Launcher::Twice);
}

void describe(eng::TypeBuilder<Bow>& t) {
    t.name("Bow").base<Launcher>();
    // Reset is described again here, so a lookup on Bow finds Bow's version and one on Launcher
    // still finds Launcher's.
    t.method("Reset", &Bow::Reset).method("Draw", &Bow::Draw);
}

void describe(eng::TypeBuilder<Abstract>& t) {
    t.name("Abstract").method("Hit", &Abstract::Hit);
}

void describe(eng::TypeBuilder<Record>& t) {
    t.name("Record");
    t.field("level", &Record::level);
    t.field("name", &Record::name);
    t.method("Count", &Record::Count);
}

void describe(eng::TypeBuilder<RecordPlus>& t) {
    t.name("RecordPlus").base<Record>();
    t.field("bonus", &RecordPlus::bonus);
}

void registerAll() {
    eng::registerTypes<Bow, Target, Abstract, RecordPlus>();
}

}  // namespace testtypes
