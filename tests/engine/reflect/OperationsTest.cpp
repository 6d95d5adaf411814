// Operations called by name, as buttons, named messages and the runner do: the overload is chosen
// by argument count, arguments arrive as text and are decoded by the parameter's type.

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "Gadgets.hpp"
#include "engine/core/Log.hpp"
#include "engine/core/Runtime.hpp"
#include "engine/reflect/TypeInfo.hpp"
#include "support/TestRuntime.hpp"

using engine::Object;
using engine::Runtime;
using engine::Value;

namespace {

// What one call by name gave back: ok is the return value of callOperation, and error holds its
// message when the call was refused.
struct Call {
    Value result;
    std::string error;
    bool ok = false;
};

// Takes args by value so a test can write them as a braced list mixing text, numbers, booleans and
// null.
Call call(engine::Component& c, std::string_view op, std::vector<Value> args) {
    Call out;
    out.ok = engine::callOperation(c, op, args, engine::runtimeDecodeContext(), &out.result, &out.error);
    return out;
}

class Operations : public ::testing::Test {
protected:
    // The order of these three members matters: obj is made by rt and counter by obj, and members
    // are initialised in declaration order.
    Runtime rt;
    Object& obj = rt.createObject("Obj");
    Counter& counter = obj.add<Counter>();
};

TEST_F(Operations, TheOverloadIsChosenByArgumentCount) {
    EXPECT_TRUE(call(counter, "Add", {}).ok);
    EXPECT_TRUE(call(counter, "Add", {"5"}).ok);
    EXPECT_TRUE(call(counter, "Add", {"2", 3}).ok) << "text and numbers decode alike";
    // The first entry reads Add(1) because Add() forwards to Add(int). The total is 1 + 5 + 2 * 3
    // = 12.
    EXPECT_EQ(counter.calls, (std::vector<std::string>{"Add(1)", "Add(5)", "Add(2,3)"}));
    EXPECT_EQ(counter.total, 12);

    // No overload takes three arguments, so the lookup itself fails. The message names the
    // component's type and the count that was tried, and nothing is appended to calls.
    const Call tooMany = call(counter, "Add", {"1", "2", "3"});
    EXPECT_FALSE(tooMany.ok);
    EXPECT_EQ(tooMany.error, "Counter has no operation Add with 3 argument(s)");
    EXPECT_EQ(call(counter, "Subtract", {}).error, "Counter has no operation Subtract with 0 argument(s)");
    EXPECT_EQ(counter.calls.size(), 3u);

    const engine::TypeInfo* type = counter.typeInfo();
    ASSERT_NE(type, nullptr);
    EXPECT_EQ(type->op("Add")->arity(), 0u) << "without a count, the first registered";
    EXPECT_EQ(type->op("Add", 2)->paramTypes, (std::vector<std::string>{"integer", "integer"}));
    EXPECT_EQ(type->op("Add", 4), nullptr);
    // These are the kinds of value a parameter decodes from, not C++ type names: float shows as
    // number and Vec3 as 3-vector, in parameter order.
    EXPECT_EQ(type->op("Describe", 5)->paramTypes,
              (std::vector<std::string>{"string", "number", "bool", "enum", "3-vector"}));
}

TEST_F(Operations, ResultsComeBackAsValuesAndArgumentsOfEveryKindDecode) {
    Call twice = call(counter, "Twice", {"21"});
    ASSERT_TRUE(twice.ok) << twice.error;
    EXPECT_EQ(twice.result.toText(), "42");
    Call add = call(counter, "Add", {});
    EXPECT_TRUE(add.result.isNull()) << "a void operation gives null";

    // One argument for each kind of parameter, all given as text. std::to_string prints six
    // decimals, so 0.5 becomes 0.500000 and the vector's sum 1 + 2 + 3 becomes 6.000000.
    Call d = call(counter, "Describe", {"Ann", "0.5", "true", "Fast", "(1, 2, 3)"});
    ASSERT_TRUE(d.ok) << d.error;
    EXPECT_EQ(d.result.toText(), "Ann 0.500000 yes Fast 6.000000");

    // Objects by path from a root, or by name.
    Object& panel = rt.createObject("Panel", &obj);
    ASSERT_TRUE(call(counter, "Aim", {"Obj/Panel"}).ok);
    EXPECT_EQ(counter.aimedAt.get(), &panel);
    // Panel is a child of Obj and not a root, so this text can only match by name.
    ASSERT_TRUE(call(counter, "Aim", {"Panel"}).ok);
    EXPECT_EQ(counter.aimedAt.get(), &panel);
    // Null is a valid object argument: it clears the reference set by the calls before it.
    ASSERT_TRUE(call(counter, "Aim", {nullptr}).ok);
    EXPECT_EQ(counter.aimedAt, nullptr);
}

TEST_F(Operations, ABadArgumentNamesItsPositionAndWhatWasExpected) {
    struct Case {
        const char* op;
        std::vector<Value> args;
        const char* error;
    };
    // Positions in the messages count from 1. Empty text is not read as zero, true is not read as
    // 1, and the number 7 is not turned into a string. 3000000000 is a well-formed integer but
    // above the int maximum of 2147483647, so it gets the range message instead of the type
    // message.
    const Case cases[] = {
        {"Add", {"x"}, "Add: argument 1: expected an integer, got a string x"},
        {"Add", {"1.5"}, "Add: argument 1: expected an integer, got a string 1.5"},
        {"Add", {""}, "Add: argument 1: expected an integer, got a string "},
        {"Add", {"1", "two"}, "Add: argument 2: expected an integer, got a string two"},
        {"Add", {"3000000000"}, "Add: argument 1: integer out of range: 3000000000"},
        {"Add", {"nan"}, "Add: argument 1: expected an integer, got a string nan"},
        {"Add", {true}, "Add: argument 1: expected an integer, got a bool"},
        {"Small", {"256"}, "Small: argument 1: integer out of range: 256"},
        {"Small", {"-1"}, "Small: argument 1: integer out of range: -1"},
        {"Describe", {"Ann", "fast", "true", "Fast", "1,2,3"}, "Describe: argument 2: expected a number, got a string fast"},
        {"Describe", {"Ann", "inf", "true", "Fast", "1,2,3"}, "Describe: argument 2: expected a number, got a string inf"},
        {"Describe", {"Ann", "1", "yes", "Fast", "1,2,3"}, "Describe: argument 3: expected true or false, got a string yes"},
        {"Describe", {"Ann", "1", "true", "Medium", "1,2,3"}, "Describe: argument 4: expected one of Slow, Fast, got a string Medium"},
        {"Describe", {"Ann", "1", "true", "Fast", "1, 2"}, "Describe: argument 5: expected a 3-vector [x, y, z], got a string 1, 2"},
        {"Describe", {"Ann", "1", "true", "Fast", "1, 2, x"}, "Describe: argument 5: expected a 3-vector [x, y, z], got a string 1, 2, x"},
        {"Describe", {7, "1", "true", "Fast", "1,2,3"}, "Describe: argument 1: expected a string, got a number 7"},
        {"Aim", {"Nowhere"}, "Aim: argument 1: no object 'Nowhere'"},
    };
    for (const Case& c : cases) {
        // The expected message labels any failure with its row, and the EXPECT checks let the
        // remaining rows run.
        SCOPED_TRACE(c.error);
        const Call r = call(counter, c.op, c.args);
        EXPECT_FALSE(r.ok);
        EXPECT_EQ(r.error, c.error);
    }
    // All rows share one counter, so this covers every Add above. In the row with 1 and two the
    // first argument is good, yet nothing ran: decoding has to finish before the operation is
    // called.
    EXPECT_TRUE(counter.calls.empty()) << "a refused call does not run";
    // A -1 let through would wrap to 255 and show here. A 256 would wrap to 0, so that row depends
    // on the ok and error checks in the loop.
    EXPECT_EQ(counter.small, 0);
}

TEST_F(Operations, IntegersAtTheEdgeOfTheirTypeDecodeExactly) {
    ASSERT_TRUE(call(counter, "Small", {"255"}).ok);
    EXPECT_EQ(counter.small, 255);
    ASSERT_TRUE(call(counter, "Add", {"-2147483648"}).ok);
    // Written as a subtraction because 2147483648 does not fit in an int, so its negation would
    // not be an int constant. The total starts at 0, so adding the minimum does not overflow.
    EXPECT_EQ(counter.total, -2147483647 - 1);
    ASSERT_TRUE(call(counter, "Wide", {"-9223372036854775808"}).ok);
    EXPECT_EQ(counter.wide, INT64_MIN);
}

TEST_F(Operations, AWideIntegerJustPastItsRangeIsRefused) {
    // A marker value: if the call is wrongly accepted, the failure message shows what replaced the
    // 7.
    counter.wide = 7;
    // This is 2^63, one above the int64_t maximum. As a double, that maximum rounds up to the same
    // 2^63, so a range check made in floating point could not tell the two apart.
    const Call r = call(counter, "Wide", {"9223372036854775808"});
    EXPECT_FALSE(r.ok) << "took it as " << counter.wide;
    EXPECT_EQ(r.error, "Wide: argument 1: integer out of range: 9223372036854775808");
}

TEST_F(Operations, AnEnumGivenANumberOutsideItsTypeIsRefused) {
    // An enum parameter takes a number as well as a name, and Fast has the value 1.
    ASSERT_TRUE(call(counter, "SetPace", {"1"}).ok);
    EXPECT_EQ(counter.pace, Pace::Fast);
    // Pace is stored as an int, and 1e10 is above 2147483647. The field keeps the Fast set by the
    // accepted call.
    const Call r = call(counter, "SetPace", {"1e10"});
    EXPECT_FALSE(r.ok);
    EXPECT_EQ(counter.pace, Pace::Fast);
}

TEST_F(Operations, ASignIsTakenOnlyOnce) {
    // Dropping the plus and parsing the rest would read -5, so the total would show -5 instead of
    // 0.
    const Call r = call(counter, "Add", {"+-5"});
    EXPECT_FALSE(r.ok);
    EXPECT_EQ(counter.total, 0);
    EXPECT_TRUE(call(counter, "Add", {"+5"}).ok);
    EXPECT_EQ(counter.total, 5);
}

TEST_F(Operations, AnOperationReturningASequenceStartsItUnderItsName) {
    // Blink returns a coroutine, not a plain value. The caller gets null, and the sequence runs on
    // the component under the operation's name.
    const Call r = call(counter, "Blink", {"3"});
    ASSERT_TRUE(r.ok) << r.error;
    EXPECT_TRUE(r.result.isNull());
    EXPECT_TRUE(counter.isSequenceRunning("Blink"));
    // Three waits of 0.1 need 0.3 seconds. Seven frames of 0.05 give 0.35, which leaves one frame
    // to spare.
    for (int i = 0; i < 7; ++i) rt.frame(0.05);
    EXPECT_EQ(counter.blinks, 3);
    EXPECT_FALSE(counter.isSequenceRunning("Blink")) << "it ends on its own";

    ASSERT_TRUE(call(counter, "Blink", {"10"}).ok);
    // A second start under the same name does not replace the first, so both count as running.
    ASSERT_TRUE(call(counter, "Blink", {"10"}).ok);
    EXPECT_EQ(counter.runningSequenceCount(), 2);
    // One frame of 0.05 is shorter than the first wait of 0.1, so neither sequence has blinked
    // when they are stopped. The ten frames after that would be long enough for more blinks if
    // either one survived.
    rt.frame(0.05);
    counter.stopSequence("Blink");
    for (int i = 0; i < 10; ++i) rt.frame(0.05);
    EXPECT_EQ(counter.blinks, 3) << "stopping by the operation's name stops both";
}

// TestRuntime supplies rt and the captured log. Being a base, it is built before obj, which needs
// rt.
class Messages : public TestRuntime {
protected:
    Object& obj = rt.createObject("Obj");
};

TEST_F(Messages, EveryComponentWithTheOperationGetsItAndNoReceiverIsFine) {
    // It has a C++ method called Add but no registration, so a message must pass it by.
    struct Unregistered : engine::Component {
        void Add() { ADD_FAILURE() << "only registered operations are reached"; }
    };
    Counter& a = obj.add<Counter>();
    obj.add<Unregistered>();
    obj.add<Bird>();
    Counter& b = obj.add<Counter>();

    EXPECT_EQ(engine::sendMessage(obj, "Add"), 2);
    EXPECT_EQ(engine::sendMessage(obj, "Add", std::vector<Value>{"4", "2"}), 2);
    // Each Counter got Add() for 1 and then Add(4, 2) for 8, which makes 9.
    EXPECT_EQ(a.total, 9);
    EXPECT_EQ(b.total, 9);
    EXPECT_EQ(engine::sendMessage(obj, "Hurt", std::vector<Value>{"1"}), 1) << "inherited operations answer too";
    EXPECT_EQ(obj.get<Bird>()->hp, 9);

    EXPECT_EQ(engine::sendMessage(obj, "NoOneHasThis"), 0);
    EXPECT_EQ(engine::sendMessage(obj, "Add", std::vector<Value>{"1", "2", "3"}), 0);
    EXPECT_TRUE(log->records().empty()) << "a message nobody takes is not an error";

    // One argument selects Add(int) on both Counters, but x does not decode. The return value
    // counts only receivers that ran, so it is 0, and unlike a message without a receiver this is
    // logged.
    EXPECT_EQ(engine::sendMessage(obj, "Add", std::vector<Value>{"x"}), 0);
    EXPECT_TRUE(logged("SendMessage :: Obj Add: argument 1: expected an integer")) << "a refused one is logged";
    EXPECT_EQ(a.total, 9);
}

TEST_F(Messages, AReceiverAddingComponentsDoesNotDisturbTheDelivery) {
    // A Spawner stands on each side of the Counter, so the component list grows both before and
    // after the original Counter is reached. Three receivers answer, and the two added Counters
    // bring the list to five.
    obj.add<Spawner>();
    obj.add<Counter>();
    obj.add<Spawner>();
    EXPECT_EQ(engine::sendMessage(obj, "Add"), 3);
    EXPECT_EQ(obj.components().size(), 5u);
    EXPECT_EQ(obj.getAll<Counter>()[0]->total, 1);
    EXPECT_EQ(obj.getAll<Counter>()[1]->total, 0) << "added during the message, so not a receiver of it";
}

}  // namespace
