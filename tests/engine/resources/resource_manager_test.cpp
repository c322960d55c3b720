/*
 * Tests the registration, creation, lookup, loading and unloading of resources through a resource
 * that counts the calls made on it. The fixture registers its creator under "probe" before a test
 * body runs, so a test creates resources by name and group and reads the counters through the
 * pointer it holds. Log lines are checked beside the counters, because a refused request shows
 * only as an empty pointer and an error line. The live count and the failure switch are static, so
 * they are shared by all probes and outlast a single test.
 */
#include <gtest/gtest.h>

#include "engine/resources/z_resource_manager.h"
#include "tests/engine/resources/resources_fixture.h"

namespace RM = z_engine::ResourceManager;
using z_engine::ResourcePtr;

namespace {

// Counts what the manager asks of a resource; Create fails while `fail` is set.
struct Probe : z_engine::Resource {
    Probe(const std::string& name, const std::string& group) : Resource(name, group) { ++alive; }
    ~Probe() override { --alive; }
    bool LoadDescriptor(const LuaRef&) override { return true; }
    // The attempt is counted before the result is decided, so a failed try followed by a good one
    // leaves creates at 2.
    bool Create() override {
        ++creates;
        return !fail;
    }
    void Release() override { ++releases; }

    int creates = 0;
    int releases = 0;
    // A value left set by one test would reach the next, so SetUp clears it.
    static inline bool fail = false;
    // Not reset between tests: compare it with a value taken at the start of the test, not with
    // zero.
    static inline int alive = 0;
};

ResourcePtr MakeProbe(const std::string& name, const std::string& group) { return ResourcePtr(new Probe(name, group)); }
ResourcePtr MakeOther(const std::string& name, const std::string& group) {
    auto* p = new Probe(name, group);
    p->creates = 100;  // marks the second creator
    return ResourcePtr(p);
}

// The cast is unchecked, so r must be non-null and come from one of the two creators above.
Probe& As(const ResourcePtr& r) { return static_cast<Probe&>(*r); }

class ResourceManagerTest : public ztest::ResourcesTest {
protected:
    void SetUp() override {
        ResourcesTest::SetUp();
        Probe::fail = false;
        RM::RegisterType("probe", &MakeProbe);
    }
};

TEST_F(ResourceManagerTest, SecondRegistrationOfATypeIsLoggedAndTheFirstCreatorStays) {
    RM::RegisterType("probe", &MakeOther);
    EXPECT_EQ(CountLog(Line("Error", "resource type already registered : probe")), 1) << LogText();
    // MakeProbe leaves creates at 0 and MakeOther sets it to 100, so 0 shows which creator ran.
    EXPECT_EQ(As(RM::Create("probe", "a", "g")).creates, 0);
}

TEST_F(ResourceManagerTest, CreateRefusesExistingNamesAndUnknownTypes) {
    RM::RegisterType("other", &MakeOther);
    const ResourcePtr a = RM::Create("probe", "a", "g");
    ASSERT_TRUE(a);
    // Creating only makes the object known under its name; loading is a separate step.
    EXPECT_FALSE(a->IsLoaded());
    EXPECT_EQ(a->GetName(), "a");
    EXPECT_EQ(a->GetGroup(), "g");
    EXPECT_TRUE(LogText().empty());

    // Same name, other type: refused, and the existing resource is not handed out.
    EXPECT_FALSE(RM::Create("other", "a", "h"));
    EXPECT_EQ(CountLog(Line("Error", "can't create resouce. already exist : a")), 1) << LogText();
    EXPECT_EQ(RM::Find("a"), a);

    EXPECT_FALSE(RM::Create("sound", "b", "g"));
    EXPECT_EQ(CountLog(Line("Error", "can't create resouce. unkonwn type : sound")), 1) << LogText();
    Hge().ClearLog();
    EXPECT_FALSE(RM::Find("b"));
    EXPECT_EQ(CountLog(Line("Error", "can't find resouce : b")), 1) << LogText();
}

TEST_F(ResourceManagerTest, MissingNamesLogTheFindMessageThenTheOperationsOwn) {
    RM::Load("ghost");
    RM::Unload("ghost");
    const auto& lines = Hge().LogLines();
    // Two calls log two lines each. This assertion also guards the indexing below, which checks
    // their order.
    ASSERT_EQ(lines.size(), 4u) << LogText();
    EXPECT_NE(lines[0].find(Line("Error", "can't find resouce : ghost")), std::string::npos);
    EXPECT_NE(lines[1].find(Line("Error", "can't load resouce : ghost")), std::string::npos);
    EXPECT_NE(lines[2].find(Line("Error", "can't find resouce : ghost")), std::string::npos);
    EXPECT_NE(lines[3].find(Line("Error", "can't unload resouce : ghost")), std::string::npos);
    EXPECT_NE(lines[0].find("at z_resource_manager:"), std::string::npos);
}

TEST_F(ResourceManagerTest, LoadUnloadAndReloadOnlyActOnTheMatchingState) {
    const ResourcePtr r = RM::Create("probe", "a", "g");
    Probe& p = As(r);

    r->Reload();  // not loaded: stays unloaded
    EXPECT_EQ(p.creates, 0);
    EXPECT_FALSE(r->IsLoaded());

    RM::Load("a");
    // The second call finds the resource loaded and does not reach Create again.
    RM::Load("a");
    EXPECT_EQ(p.creates, 1);
    EXPECT_TRUE(r->IsLoaded());

    // On a loaded resource a reload is one Release followed by one Create, so releases goes from 0
    // to 1 and creates from 1 to 2.
    r->Reload();
    EXPECT_EQ(p.releases, 1);
    EXPECT_EQ(p.creates, 2);
    EXPECT_TRUE(r->IsLoaded());

    RM::Unload("a");
    RM::Unload("a");
    // One release came from the reload and one from the first unload; the second unload adds none.
    EXPECT_EQ(p.releases, 2);
    EXPECT_FALSE(r->IsLoaded());
    EXPECT_TRUE(LogText().empty()) << LogText();
}

TEST_F(ResourceManagerTest, AFailedCreateStaysUnloadedAndIsTriedAgain) {
    const ResourcePtr r = RM::Create("probe", "a", "g");
    Probe::fail = true;
    RM::LoadGroup("g");
    EXPECT_FALSE(r->IsLoaded());
    RM::UnloadGroup("g");
    EXPECT_EQ(As(r).releases, 0);  // never loaded, nothing to release
    Probe::fail = false;
    RM::LoadGroup("g");
    EXPECT_TRUE(r->IsLoaded());
    EXPECT_EQ(As(r).creates, 2);
}

TEST_F(ResourceManagerTest, GroupsMatchExactlyAndAnUnknownGroupDoesNothing) {
    const ResourcePtr a = RM::Create("probe", "a", "menu");
    const ResourcePtr b = RM::Create("probe", "b", "menu");
    // "Menu" differs from "menu" only in case and "menu2" only by a suffix, so a loose comparison
    // or a prefix match would load one of them.
    const ResourcePtr c = RM::Create("probe", "c", "Menu");
    const ResourcePtr d = RM::Create("probe", "d", "menu2");

    RM::LoadGroup("nothing");
    EXPECT_TRUE(LogText().empty());
    RM::LoadGroup("menu");
    EXPECT_TRUE(a->IsLoaded());
    EXPECT_TRUE(b->IsLoaded());
    EXPECT_FALSE(c->IsLoaded());
    EXPECT_FALSE(d->IsLoaded());

    RM::LoadGroup("Menu");
    RM::UnloadGroup("menu");
    EXPECT_FALSE(a->IsLoaded());
    EXPECT_FALSE(b->IsLoaded());
    EXPECT_TRUE(c->IsLoaded());
    EXPECT_TRUE(LogText().empty()) << LogText();
}

TEST_F(ResourceManagerTest, UnloadAllForgetsEveryResourceButHeldOnesLiveOnUnloaded) {
    // Two probes bring the count to before + 2, and forgetting them leaves only the held one.
    const int before = Probe::alive;
    ResourcePtr held = RM::Create("probe", "held", "g");
    RM::Create("probe", "dropped", "g");
    RM::LoadGroup("g");
    EXPECT_EQ(Probe::alive, before + 2);

    RM::UnloadAll();
    EXPECT_EQ(Probe::alive, before + 1);  // "dropped" had no other owner
    EXPECT_FALSE(held->IsLoaded());
    EXPECT_EQ(As(held).releases, 1);
    EXPECT_FALSE(RM::Find("held"));
    // The name is free again.
    EXPECT_TRUE(RM::Create("probe", "held", "g"));

    // Drops the last owner of the first "held": with the second one made above, the count goes
    // from before + 2 to before + 1.
    held.reset();
    EXPECT_EQ(Probe::alive, before + 1);  // the new "held" is the manager's
    RM::UnloadAll();
    EXPECT_EQ(Probe::alive, before);
}

TEST_F(ResourceManagerTest, ReferenceCountsFollowPointersAndCopiesStartAtZero) {
    const ResourcePtr r = RM::Create("probe", "a", "g");
    EXPECT_EQ(r->GetRefCount(), 2);  // the manager's and ours
    {
        ResourcePtr again = RM::Find("a");
        EXPECT_EQ(r->GetRefCount(), 3);
    }
    EXPECT_EQ(r->GetRefCount(), 2);

    struct Counted : z_engine::RefCounted {};
    boost::intrusive_ptr<Counted> one(new Counted);
    // The count belongs to the object and not to its value. Copying it would make the new object
    // claim owners it does not have, and assigning it would lose track of the real ones.
    Counted copy(*one);
    EXPECT_EQ(one->GetRefCount(), 1);
    EXPECT_EQ(copy.GetRefCount(), 0);
    copy = *one;
    EXPECT_EQ(copy.GetRefCount(), 0);
}

TEST_F(ResourceManagerTest, ResetForgetsTypesSoTheNextStartRegistersCleanly) {
    const ResourcePtr r = RM::Create("probe", "a", "g");
    // Loaded first, so that the reset has something to unload.
    r->Load();
    ztest::ResetResources();
    EXPECT_FALSE(r->IsLoaded());
    EXPECT_FALSE(RM::Create("probe", "b", "g"));
    // If the type had survived the reset, this call would log the message counted below.
    RM::RegisterType("probe", &MakeProbe);
    EXPECT_EQ(CountLog("already registered"), 0);
}

}  // namespace
