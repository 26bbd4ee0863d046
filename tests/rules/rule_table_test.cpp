// The engine run over every block's table: a row fires in its scene with
// exactly its changes, and in each spoiled scene nothing changes.
#include "rules_fixture.h"

namespace rules_test {
namespace {

TEST_P(RuleTable, FiresWhereItsConditionAndTouchHold) {
    const RuleRow& row = GetParam();
    row.arrange(scene());
    const Snapshot before = Snap();
    Resolve();
    ExpectChanges(before, row.fired);
}

TEST_P(RuleTable, ChangesNothingWhereItsConditionOrTouchFails) {
    const RuleRow& row = GetParam();
    ASSERT_FALSE(row.spoilers.empty());
    for (const Spoiler& spoiler : row.spoilers) {
        SCOPED_TRACE(spoiler.what);
        Quiet();
        row.arrange(scene());
        spoiler.apply(scene());
        const Snapshot before = Snap();
        Resolve();
        ExpectChanges(before, {});
    }
}

}  // namespace
}  // namespace rules_test
