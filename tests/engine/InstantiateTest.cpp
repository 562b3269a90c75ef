#include <gtest/gtest.h>

#include <filesystem>
#include <chrono>
#include <cstdint>
#include <functional>
#include <fstream>
#include <optional>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "engine/Debug.h"
#include "engine/Resources.h"
#include "engine/Templates.h"
#include "engine/World.h"
#include "engine/detail/Assets.h"
#include "engine/detail/Lifecycle.h"
#include "tests/support/EngineTest.h"

namespace game_test {

using engine::Ref;
using engine::SceneObject;

int awakeCount = 0;

class Linked : public engine::Behaviour {
 public:
  int number = 0;
  std::string label;
  std::vector<int> list;
  engine::Ref<SceneObject> target;
  engine::Ref<Linked> peer;

  static void DescribeFields(auto& f) {
    f.Field("number", &Linked::number);
    f.Field("label", &Linked::label);
    f.Field("list", &Linked::list);
    f.Field("target", &Linked::target);
    f.Field("peer", &Linked::peer);
  }

 protected:
  void Awake() override { ++awakeCount; }
};
ENGINE_REGISTER_TYPE(Linked);

// A data asset with a value, a text and references to other assets.
class IconSet : public engine::Object {
 public:
  int size = 0;
  std::string title;
  engine::Ref<engine::TextAsset> icon;
  engine::Ref<IconSet> fallback;
  engine::Ref<SceneObject> widget;

  static void DescribeFields(auto& f) {
    f.Field("size", &IconSet::size);
    f.Field("title", &IconSet::title);
    f.Field("icon", &IconSet::icon);
    f.Field("fallback", &IconSet::fallback);
    f.Field("widget", &IconSet::widget);
  }
};
ENGINE_REGISTER_TYPE(IconSet);

// A data asset of values only, with an after-read step that changes one of its fields.
class Tuning : public engine::Object {
 public:
  int number = 0;
  float rate = 0.5f;
  std::string label;
  std::vector<int> list;
  int afterReads = 0;  // not serialized

  static void DescribeFields(auto& f) {
    f.Field("number", &Tuning::number);
    f.Field("rate", &Tuning::rate);
    f.Field("label", &Tuning::label);
    f.Field("list", &Tuning::list);
  }
  void OnAfterRead() {
    label += "!";
    ++afterReads;
  }
};
ENGINE_REGISTER_TYPE(Tuning);

class InstantiateTest : public engine::testing::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    awakeCount = 0;
  }
};

TEST_F(InstantiateTest, FullTypeNameComesFromTheQualifiedName) {
  EXPECT_EQ(engine::FullTypeName<Linked>(), "game_test.Linked");
  EXPECT_EQ(engine::TypeRegistry::Find("game_test.Linked"), &engine::TypeRegistry::Of<Linked>());
}

TEST_F(InstantiateTest, DeepCopyRemapsInternalReferencesAndKeepsExternalOnes) {
  SceneObject* outside = SceneObject::Create("outside");
  SceneObject* root = SceneObject::Create("root");
  SceneObject* child = SceneObject::Create("child");
  child->GetTransform()->SetParent(root->GetTransform());
  child->SetActive(false);
  Linked* rootLink = root->AddComponent<Linked>();
  Linked* childLink = child->AddComponent<Linked>();
  rootLink->number = 7;
  rootLink->label = "seven";
  rootLink->list = {1, 2};
  rootLink->target = child;
  rootLink->peer = childLink;
  childLink->target = outside;
  awakeCount = 0;

  SceneObject* copy = engine::Instantiate(root);
  ASSERT_NE(copy, nullptr);
  EXPECT_EQ(copy->Name(), "root(Clone)");
  EXPECT_EQ(awakeCount, 1) << "Awake ran inside the call, only for the active part";
  ASSERT_EQ(copy->Children().size(), 1u);
  SceneObject* copiedChild = copy->Children()[0];
  EXPECT_EQ(copiedChild->Name(), "child");
  EXPECT_FALSE(copiedChild->ActiveSelf());
  Linked* copyLink = copy->GetComponent<Linked>();
  EXPECT_EQ(copyLink->number, 7);
  EXPECT_EQ(copyLink->label, "seven");
  EXPECT_EQ(copyLink->list, (std::vector<int>{1, 2}));
  EXPECT_EQ(copyLink->target.Get(), copiedChild);
  EXPECT_EQ(copyLink->peer.Get(), copiedChild->GetComponent<Linked>());
  EXPECT_EQ(copiedChild->GetComponent<Linked>()->target.Get(), outside);
}

// References between the parts of a copy point at the copied parts, and those leading out stay,
// in small copies and in copies of many parts alike.
TEST_F(InstantiateTest, ReferencesInsideACopyOfAnySizePointAtItsOwnParts) {
  for (const int parts : {1, 4, 9, 10, 11, 40}) {
    SCOPED_TRACE(parts);
    SceneObject* outside = SceneObject::Create("outside");
    SceneObject* root = SceneObject::Create("root");
    std::vector<Linked*> links{root->AddComponent<Linked>()};
    std::vector<SceneObject*> made;
    for (int i = 0; i < parts; ++i) made.push_back(SceneObject::Create("part " + std::to_string(i)));
    // Placed last made first, so that the copy meets the originals out of the order of their
    // addresses.
    for (auto part = made.rbegin(); part != made.rend(); ++part) {
      (*part)->GetTransform()->SetParent(root->GetTransform());
      links.push_back((*part)->AddComponent<Linked>());
      links.back()->number = static_cast<int>(links.size());
    }
    // Each refers to the next one's behaviour, round to the root's, and to the object before it.
    for (size_t i = 0; i < links.size(); ++i) {
      links[i]->peer = links[(i + 1) % links.size()];
      links[i]->target = i == 0 ? outside : links[i - 1]->GetSceneObject();
    }

    Linked* first = engine::Instantiate(links.front());
    ASSERT_NE(first, nullptr);
    SceneObject* copy = first->GetSceneObject();
    EXPECT_NE(copy, root);
    ASSERT_EQ(copy->Children().size(), static_cast<size_t>(parts));
    std::vector<Linked*> copied{first};
    for (SceneObject* part : copy->Children()) copied.push_back(part->GetComponent<Linked>());
    for (size_t i = 0; i < copied.size(); ++i) {
      ASSERT_NE(copied[i], nullptr);
      EXPECT_NE(copied[i], links[i]);
      EXPECT_EQ(copied[i]->number, links[i]->number);
      EXPECT_EQ(copied[i]->peer.Get(), copied[(i + 1) % copied.size()]) << i;
      EXPECT_EQ(copied[i]->target.Get(), i == 0 ? outside : copied[i - 1]->GetSceneObject()) << i;
    }
  }
}

TEST_F(InstantiateTest, ComponentFormReturnsTheMatchingComponentUnderTheParent) {
  SceneObject* parent = SceneObject::Create("parent");
  Linked* original = SceneObject::Create("thing")->AddComponent<Linked>();
  Linked* copy = engine::Instantiate(original, parent->GetTransform());
  ASSERT_NE(copy, nullptr);
  EXPECT_NE(copy, original);
  EXPECT_EQ(copy->GetSceneObject()->Parent(), parent);
}

// The original sits under a moved and turned holder, so its world pose differs from its local
// one; the copy's parent is moved and turned otherwise.
TEST_F(InstantiateTest, ACopyKeepsTheWorldPoseUnlessPlacedUnderAParentInItsLocalPose) {
  SceneObject* holder = SceneObject::Create("holder");
  holder->GetTransform()->SetLocalPosition(engine::Vector3(10, 0, 0));
  holder->GetTransform()->SetLocalRotation(engine::Quaternion::Euler(0, 90, 0));
  SceneObject* original = SceneObject::Create("thing");
  original->GetTransform()->SetParent(holder->GetTransform(), false);
  original->GetTransform()->SetLocalPosition(engine::Vector3(1, 2, 3));
  original->GetTransform()->SetLocalRotation(engine::Quaternion::Euler(30, 0, 0));
  SceneObject* parent = SceneObject::Create("parent");
  parent->GetTransform()->SetLocalPosition(engine::Vector3(0, -5, 0));
  parent->GetTransform()->SetLocalRotation(engine::Quaternion::Euler(0, 0, 45));
  const engine::Vector3 worldPosition = original->GetTransform()->Position();
  const engine::Quaternion worldRotation = original->GetTransform()->Rotation();
  ASSERT_FALSE(worldPosition == original->GetTransform()->LocalPosition());

  struct Case {
    const char* what;
    bool underParent;
    bool worldPositionStays;
    bool keepsWorldPose;  // else it keeps the local one, under the parent
  };
  for (const Case& c : {Case{"no parent", false, false, true}, Case{"no parent, world kept", false, true, true},
                        Case{"parent, world kept", true, true, true}, Case{"parent, local kept", true, false, false}}) {
    SCOPED_TRACE(c.what);
    engine::Transform* to = c.underParent ? parent->GetTransform() : nullptr;
    SceneObject* copy = engine::Instantiate(original, to, c.worldPositionStays);
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->GetTransform()->Parent(), to);
    if (c.keepsWorldPose) {
      EXPECT_TRUE(copy->GetTransform()->Position() == worldPosition);
      EXPECT_TRUE(copy->GetTransform()->Rotation() == worldRotation);
    } else {
      EXPECT_TRUE(copy->GetTransform()->LocalPosition() == engine::Vector3(1, 2, 3));
      EXPECT_TRUE(copy->GetTransform()->LocalRotation() == engine::Quaternion::Euler(30, 0, 0));
      EXPECT_FALSE(copy->GetTransform()->Position() == worldPosition);
    }
  }
  // A pose given places the copy there, under a parent or not.
  const engine::Vector3 at(7, 8, 9);
  const engine::Quaternion turned = engine::Quaternion::Euler(0, 0, 60);
  for (engine::Transform* to : {static_cast<engine::Transform*>(nullptr), parent->GetTransform()}) {
    SceneObject* copy = engine::Instantiate(original, at, turned, to);
    ASSERT_NE(copy, nullptr);
    EXPECT_TRUE(copy->GetTransform()->Position() == at);
    EXPECT_TRUE(copy->GetTransform()->Rotation() == turned);
  }
  // The component form follows the same rules.
  Linked* part = original->AddComponent<Linked>();
  Linked* local = engine::Instantiate(part, parent->GetTransform());
  ASSERT_NE(local, nullptr);
  EXPECT_TRUE(local->GetTransform()->LocalPosition() == engine::Vector3(1, 2, 3));
  Linked* kept = engine::Instantiate(part, parent->GetTransform(), true);
  ASSERT_NE(kept, nullptr);
  EXPECT_TRUE(kept->GetTransform()->Position() == worldPosition);
}

TEST_F(InstantiateTest, CopyValueFieldsCarriesPlainValuesOnly) {
  Linked* a = SceneObject::Create("a")->AddComponent<Linked>();
  Linked* b = SceneObject::Create("b")->AddComponent<Linked>();
  a->number = 3;
  a->label = "text";
  a->target = a->GetSceneObject();
  engine::CopyValueFields(*b, *a);
  EXPECT_EQ(b->number, 3);
  EXPECT_EQ(b->label, "");
  EXPECT_FALSE(b->target);
}

TEST_F(InstantiateTest, TemplatesBuiltByCodeNeverWakeUntilCopied) {
  engine::Templates::Register("Things/Widget", [](SceneObject& root) {
    root.AddComponent<Linked>()->number = 42;
    SceneObject::CreateTemplate("part", &root);
  });
  SceneObject* widget = engine::Templates::Get("Things/Widget");
  ASSERT_NE(widget, nullptr);
  EXPECT_TRUE(widget->IsTemplate());
  EXPECT_EQ(awakeCount, 0);
  Step();
  EXPECT_EQ(engine::FindObjectOfType<Linked>(), nullptr) << "templates are outside every scene";
  SceneObject* live = engine::Instantiate(widget);
  EXPECT_EQ(awakeCount, 1);
  EXPECT_EQ(live->GetComponent<Linked>()->number, 42);
  EXPECT_EQ(live->Children().size(), 1u);
}

// Like a template file that fails to read: a builder that throws (a programming error, such as
// a null reference used) leaves nothing behind, and the next use builds again.
TEST_F(InstantiateTest, ATemplateBuilderThatThrowsLeavesNoTemplateBehind) {
  const std::size_t before = engine::detail::Lifecycle::Get().TemplateRoots().size();
  bool broken = true;
  engine::Templates::Register("Things/Broken", [&](SceneObject& root) {
    Linked* linked = root.AddComponent<Linked>();
    SceneObject::CreateTemplate("part", &root);
    if (broken) linked->peer->number = 1;  // never set: throws
  });
  for (int i = 0; i < 10; ++i) EXPECT_THROW(engine::Templates::Get("Things/Broken"), std::logic_error);
  EXPECT_EQ(engine::detail::Lifecycle::Get().TemplateRoots().size(), before);
  broken = false;
  SceneObject* built = engine::Templates::Get("Things/Broken");
  ASSERT_NE(built, nullptr);
  EXPECT_EQ(built->Children().size(), 1u);
  EXPECT_EQ(engine::Templates::Get("Things/Broken"), built);
  EXPECT_EQ(engine::detail::Lifecycle::Get().TemplateRoots().size(), before + 1);
}

// Copies itself from its Awake, once: a copy made while another copy wakes.
class SelfCopier : public engine::Behaviour {
 public:
  static inline bool armed = false;
  static inline std::vector<SceneObject*> made;

 protected:
  void Awake() override {
    if (!armed) return;
    armed = false;
    made.push_back(engine::Instantiate(GetSceneObject()));
  }
};
ENGINE_REGISTER_TYPE(SelfCopier);

// A copy answers as its original does, object by object in the same order: names (the root's
// with "(Clone)"), activity, components by type and enabled flag, and value fields.
void ExpectSameShape(const SceneObject& original, const SceneObject& copy, bool root) {
  SCOPED_TRACE(original.Name());
  EXPECT_EQ(copy.Name(), root ? original.Name() + "(Clone)" : original.Name());
  EXPECT_EQ(copy.ActiveSelf(), original.ActiveSelf());
  EXPECT_EQ(copy.Tag(), original.Tag());
  EXPECT_FALSE(copy.IsTemplate());
  const auto from = original.Components();
  const auto to = copy.Components();
  ASSERT_EQ(to.size(), from.size());
  for (size_t i = 0; i < from.size(); ++i) {
    EXPECT_EQ(&to[i]->Type(), &from[i]->Type());
    EXPECT_EQ(to[i]->Name(), copy.Name()) << "a component answers with its object's name";
    if (auto* b = dynamic_cast<const engine::Behaviour*>(from[i]))
      EXPECT_EQ(dynamic_cast<const engine::Behaviour*>(to[i])->Enabled(), b->Enabled());
    if (auto* l = dynamic_cast<const Linked*>(from[i])) {
      EXPECT_EQ(dynamic_cast<const Linked*>(to[i])->number, l->number);
      EXPECT_EQ(dynamic_cast<const Linked*>(to[i])->label, l->label);
    }
  }
  const auto originalChildren = original.Children();
  const auto copiedChildren = copy.Children();
  ASSERT_EQ(copiedChildren.size(), originalChildren.size());
  for (size_t i = 0; i < originalChildren.size(); ++i) {
    EXPECT_EQ(copiedChildren[i]->Parent(), &copy);
    ExpectSameShape(*originalChildren[i], *copiedChildren[i], false);
  }
}

// Whether each object of the copy is active in the hierarchy exactly when its own flag and its
// parents' say so, and no part of it is a template.
void ExpectAwakeWhereActive(const SceneObject& o, bool parentActive) {
  const bool active = parentActive && o.ActiveSelf();
  EXPECT_EQ(o.ActiveInHierarchy(), active) << o.Name();
  for (SceneObject* child : o.Children()) ExpectAwakeWhereActive(*child, active);
}

TEST_F(InstantiateTest, ACopyHasItsOriginalsNamesComponentsAndActivityWhateverItsShape) {
  struct Shape {
    const char* name;
    std::function<SceneObject*()> build;  // the original, live or a template
  };
  auto linked = [](SceneObject* o, int number, std::string label, bool enabled = true) {
    Linked* l = o->AddComponent<Linked>();
    l->number = number;
    l->label = std::move(label);
    l->SetEnabled(enabled);
    return l;
  };
  auto under = [](const char* name, SceneObject* parent) {
    SceneObject* o = SceneObject::Create(name);
    o->GetTransform()->SetParent(parent->GetTransform());
    return o;
  };
  const Shape shapes[] = {
      {"a bare object", [] { return SceneObject::Create("bare"); }},
      {"a long name and several components",
       [&] {
         SceneObject* o = SceneObject::Create("an object whose name is longer than any short string");
         linked(o, 1, "one");
         linked(o, 2, "a label longer than the short strings hold", false);
         o->AddComponent<SelfCopier>();
         return o;
       }},
      {"an unnamed object", [&] {
         SceneObject* o = SceneObject::Create("");
         linked(o, 3, "");
         return o;
       }},
      {"three levels, an inactive branch and a disabled behaviour",
       [&] {
         SceneObject* root = SceneObject::Create("root");
         linked(root, 1, "root");
         SceneObject* shown = under("shown", root);
         shown->SetTag("Player");
         linked(shown, 2, "shown", false);
         SceneObject* hidden = under("hidden", root);
         hidden->SetTag("a tag longer than the short strings hold");
         hidden->SetActive(false);
         linked(under("below hidden", hidden), 3, "deep");
         under("leaf", shown);
         return root;
       }},
      {"an inactive root", [&] {
         SceneObject* root = SceneObject::Create("asleep");
         root->SetActive(false);
         linked(under("child", root), 4, "child");
         return root;
       }},
      {"a template", [&] {
         SceneObject* root = SceneObject::CreateTemplate("a template with a long enough name");
         root->SetTag("");
         linked(root, 5, "template");
         linked(SceneObject::CreateTemplate("part", root), 6, "part", false);
         return root;
       }},
  };
  for (const Shape& shape : shapes) {
    SCOPED_TRACE(shape.name);
    SceneObject* original = shape.build();
    for (int copies = 0; copies < 3; ++copies) {  // the same again, with the room the last one left
      SceneObject* copy = engine::Instantiate(original);
      ASSERT_NE(copy, nullptr);
      EXPECT_EQ(copy->Parent(), nullptr);
      ExpectSameShape(*original, *copy, true);
      ExpectAwakeWhereActive(*copy, true);
      // The component form answers with the copy of the component it was given.
      if (Linked* l = original->GetComponent<Linked>()) {
        Linked* c = engine::Instantiate(l);
        ASSERT_NE(c, nullptr);
        ExpectSameShape(*original, *c->GetSceneObject(), true);
        EXPECT_EQ(c->number, l->number);
      }
    }
  }
}

// A copy made from the Awake of a copy being woken is whole, and so is the outer one, which
// still returns the copy of the component it was given.
TEST_F(InstantiateTest, ACopyMadeWhileAnotherWakesLeavesTheOuterCopyWhole) {
  SceneObject* root = SceneObject::Create("nested copies");
  Linked* first = root->AddComponent<Linked>();
  first->number = 9;
  root->AddComponent<SelfCopier>();
  SceneObject* child = SceneObject::Create("child");
  child->GetTransform()->SetParent(root->GetTransform());
  first->target = child;
  SelfCopier::made.clear();
  SelfCopier::armed = true;
  Linked* copy = engine::Instantiate(first);
  ASSERT_NE(copy, nullptr);
  ASSERT_EQ(SelfCopier::made.size(), 1u);
  SceneObject* inner = SelfCopier::made[0];
  ASSERT_NE(inner, nullptr);
  EXPECT_NE(inner, copy->GetSceneObject());
  EXPECT_EQ(copy->GetSceneObject()->Name(), "nested copies(Clone)");
  EXPECT_EQ(inner->Name(), "nested copies(Clone)(Clone)") << "copied from the outer copy, in its Awake";
  ExpectSameShape(*root, *copy->GetSceneObject(), true);
  EXPECT_EQ(copy->number, 9);
  EXPECT_EQ(copy->target.Get(), copy->GetSceneObject()->Children()[0]) << "remapped into the outer copy";
  Linked* innerLink = inner->GetComponent<Linked>();
  ASSERT_NE(innerLink, nullptr);
  EXPECT_EQ(innerLink->target.Get(), inner->Children()[0]) << "remapped into the inner copy";
}

// Records the name its object has when it wakes.
class NameAtWake : public engine::Behaviour {
 public:
  static inline std::vector<std::string> seen;

 protected:
  void Awake() override { seen.push_back(GetSceneObject()->Name()); }
};
ENGINE_REGISTER_TYPE(NameAtWake);

// A component copy given a name has it from the start, so its Awake already sees it; its parts
// keep their own names, it sits under the parent, and its references point at its own parts,
// from a template as from a live original.
TEST_F(InstantiateTest, AComponentCopyGivenANameWakesUnderItWithItsPartsAsTheyWere) {
  engine::Templates::Register("Things/Named", [](SceneObject& root) {
    root.AddComponent<NameAtWake>();
    SceneObject* part = SceneObject::CreateTemplate("part", &root);
    Linked* link = root.AddComponent<Linked>();
    link->number = 5;
    link->target = part;
  });
  SceneObject* live = SceneObject::Create("live original");
  live->AddComponent<NameAtWake>();
  SceneObject* livePart = SceneObject::Create("part");
  livePart->GetTransform()->SetParent(live->GetTransform());
  Linked* liveLink = live->AddComponent<Linked>();
  liveLink->number = 5;
  liveLink->target = livePart;
  SceneObject* parent = SceneObject::Create("parent");
  for (SceneObject* original : {engine::Templates::Get("Things/Named"), live}) {
    ASSERT_NE(original, nullptr);
    SCOPED_TRACE(original->Name());
    const std::string name = "a name longer than any short string kept in place";
    NameAtWake::seen.clear();
    Linked* copy = engine::Instantiate(original->GetComponent<Linked>(), parent->GetTransform(), false, name);
    ASSERT_NE(copy, nullptr);
    SceneObject* object = copy->GetSceneObject();
    EXPECT_NE(object, original);
    EXPECT_EQ(object->Name(), name);
    EXPECT_EQ(NameAtWake::seen, std::vector<std::string>{name});
    EXPECT_EQ(object->Parent(), parent);
    ASSERT_EQ(object->Children().size(), 1u);
    EXPECT_EQ(object->Children()[0]->Name(), "part");
    EXPECT_EQ(copy->number, 5);
    EXPECT_EQ(copy->target.Get(), object->Children()[0]);
    EXPECT_NE(original->Name(), name) << "the original keeps its own";
  }
}

// A scene file's roots are copies of the templates read from it, under the names the file
// gives them, and nothing of the templates stays.
TEST_F(InstantiateTest, ASceneFilesRootsKeepTheirOwnNamesAndNoTemplateStays) {
  const std::string text = R"([
    {"name": "a first root whose name is longer than the short strings",
     "components": [{"type": "game_test.Linked", "fields": {"number": 1, "label": "one"}}],
     "children": [{"name": "part", "active": false,
                   "components": [{"type": "game_test.Linked", "fields": {"number": 3}}]}]},
    {"name": "second", "components": [{"type": "game_test.Linked", "enabled": false, "fields": {"number": 2}}]}
  ])";
  const std::size_t templates = engine::detail::Lifecycle::Get().TemplateRoots().size();
  ASSERT_TRUE(engine::Templates::InstantiateSceneFile(text, "scene.json"));
  EXPECT_EQ(engine::detail::Lifecycle::Get().TemplateRoots().size(), templates);
  SceneObject* first = SceneObject::Find("a first root whose name is longer than the short strings");
  SceneObject* second = SceneObject::Find("second");
  ASSERT_NE(first, nullptr);
  ASSERT_NE(second, nullptr);
  EXPECT_EQ(SceneObject::Find("second(Clone)"), nullptr);
  EXPECT_EQ(first->GetComponent<Linked>()->number, 1);
  EXPECT_EQ(first->GetComponent<Linked>()->label, "one");
  ASSERT_EQ(first->Children().size(), 1u);
  SceneObject* part = first->Children()[0];
  EXPECT_EQ(part->Name(), "part");
  EXPECT_FALSE(part->ActiveInHierarchy());
  EXPECT_EQ(part->GetComponent<Linked>()->number, 3);
  EXPECT_FALSE(second->GetComponent<Linked>()->Enabled());
  EXPECT_EQ(awakeCount, 2) << "both roots woke, the disabled behaviour too; the hidden part did not";
}

class ResourcesTest : public engine::testing::EngineTest {
 protected:
  std::filesystem::path dir;
  void SetUp() override {
    EngineTest::SetUp();
    dir = std::filesystem::temp_directory_path() / ("res-" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir / "Text");
    std::filesystem::create_directories(dir / "Prefabs");
    Write("Text/b.bytes", "bee");
    Write("Text/a.txt", "ay");
    Write("Settings.json", R"({"k": 1})");
    Write("Prefabs/Widget.prefab", R"({
      "name": "Widget",
      "components": [{"type": "game_test.Linked", "fields": {"number": 5, "label": "five", "target": {"object": "Body"},
                      "peer": {"object": "Body", "component": "game_test.Linked"}}}],
      "children": [{"name": "Body", "active": false, "position": [1, 2, 3],
                    "components": [{"type": "game_test.Linked", "fields": {"number": 6}}]}]
    })");
    previousRoot = engine::Resources::Root();
    engine::Resources::SetRoot(dir.string());
  }
  void TearDown() override {
    engine::Resources::SetRoot(previousRoot);
    std::filesystem::remove_all(dir);
    EngineTest::TearDown();
  }
  void Write(const std::string& rel, const std::string& text) { std::ofstream(dir / rel) << text; }
  std::string previousRoot;
};

TEST_F(ResourcesTest, TextAssetsLoadByPathWithoutExtension) {
  auto settings = engine::Resources::Load<engine::TextAsset>("Settings");
  ASSERT_TRUE(settings);
  EXPECT_EQ(settings->Text(), R"({"k": 1})");
  EXPECT_EQ(settings.Get(), engine::Resources::Load<engine::TextAsset>("Settings").Get()) << "cached";
  EXPECT_FALSE(engine::Resources::Load<engine::TextAsset>("Missing"));
  EXPECT_FALSE(engine::Resources::Load<engine::TextAsset>("../etc/passwd"));
}

// Only a step up or an absolute path is refused, however it is spelt; every other path is
// looked up, dots in names included.
TEST_F(ResourcesTest, APathThatCouldLeaveTheFolderIsRefusedInEverySpelling) {
  Write("Text/dots..name.txt", "dots");
  struct Case {
    std::string path;
    bool loads;
  };
  const std::vector<Case> cases = {
      {"Settings", true},
      {"./Settings", true},
      {"Text/dots..name", true},
      {"Text/../Settings", false},
      {"Text//../Settings", false},
      {"Text/./../Settings", false},
      {(dir / "Settings").string(), false},
      {"//Settings", false},
  };
  for (const Case& c : cases)
    EXPECT_EQ(static_cast<bool>(engine::Resources::Load<engine::TextAsset>(c.path)), c.loads) << c.path;
}

TEST_F(ResourcesTest, LoadAllIsOrderedByName) {
  auto texts = engine::Resources::LoadAll<engine::TextAsset>("Text");
  ASSERT_EQ(texts.size(), 2u);
  EXPECT_EQ(texts[0]->Text(), "ay");
  EXPECT_EQ(texts[1]->Text(), "bee");
}

TEST_F(ResourcesTest, TemplateFileReadsFieldsAndReferences) {
  auto widget = engine::Resources::Load<SceneObject>("Prefabs/Widget");
  ASSERT_TRUE(widget);
  SceneObject* live = engine::Instantiate(widget.Get());
  Linked* top = live->GetComponent<Linked>();
  ASSERT_NE(top, nullptr);
  EXPECT_EQ(top->number, 5);
  EXPECT_EQ(top->label, "five");
  SceneObject* body = live->Children()[0];
  EXPECT_EQ(top->target.Get(), body);
  EXPECT_EQ(top->peer.Get(), body->GetComponent<Linked>());
  EXPECT_EQ(body->GetComponent<Linked>()->number, 6);
  EXPECT_FALSE(body->ActiveSelf());
  EXPECT_TRUE(body->GetTransform()->LocalPosition() == engine::Vector3(1, 2, 3));
}

// A field holding a component takes it from a template asset's root, by its type name; an
// unknown type or one the root lacks reads as none.
TEST_F(ResourcesTest, ATemplateAssetReferenceCanNameAComponentOfItsRoot) {
  Write("Prefabs/Holder.prefab", R"({"name": "Holder", "components": [{"type": "game_test.Linked",
      "fields": {"peer": {"asset": "Prefabs/Widget", "kind": "template", "component": "game_test.Linked"}}}]})");
  auto holder = engine::Resources::Load<SceneObject>("Prefabs/Holder");
  ASSERT_TRUE(holder);
  auto widget = engine::Resources::Load<SceneObject>("Prefabs/Widget");
  EXPECT_EQ(holder->GetComponent<Linked>()->peer.Get(), widget->GetComponent<Linked>());
  for (const char* type : {"game_test.Missing", "engine.Image"}) {
    const std::string name = std::string("Prefabs/Bad") + (type[0] == 'g' ? "Missing" : "Image");
    Write(name + ".prefab", std::string(R"({"name": "Bad", "components": [{"type": "game_test.Linked",
      "fields": {"peer": {"asset": "Prefabs/Widget", "kind": "template", "component": ")") + type + R"("}}}]})");
    auto bad = engine::Resources::Load<SceneObject>(name);
    if (bad) EXPECT_FALSE(bad->GetComponent<Linked>()->peer) << type;
  }
}

TEST_F(ResourcesTest, DataAssetsReadTheirFieldsAndReferences) {
  std::filesystem::create_directories(dir / "Data");
  Write("Data/set.asset", R"({"type": "game_test.IconSet", "fields": {"size": 3, "title": "t", "icon": {"asset": "Text/a"},
      "fallback": {"asset": "Data/other", "kind": "data", "type": "game_test.IconSet"},
      "widget": {"asset": "Prefabs/Widget", "kind": "template"}}})");
  Write("Data/other.asset", R"({"fields": {"size": 9}})");
  auto set = engine::Resources::Load<IconSet>("Data/set");
  ASSERT_TRUE(set);
  EXPECT_EQ(set->size, 3);
  EXPECT_EQ(set->title, "t");
  ASSERT_TRUE(set->icon);
  EXPECT_EQ(set->icon->Text(), "ay");
  ASSERT_TRUE(set->fallback);
  EXPECT_EQ(set->fallback->size, 9);
  ASSERT_TRUE(set->widget);
  EXPECT_EQ(set->widget->Name(), "Widget");
}

// Asset files are downloaded: a member of the wrong JSON type, in the asset or in one of its
// references, must cost the asset, not the process.
TEST_F(ResourcesTest, MalformedDataAssetsGiveNullAndALog) {
  std::filesystem::create_directories(dir / "Data");
  const char* texts[] = {
      R"({"type": 1})",
      R"({"fields": {"icon": {"asset": "Text/a", "kind": 1}}})",
      R"({"fields": {"fallback": {"asset": "Data/other", "kind": "data", "type": 2}}})",
      R"([1, 2])",
  };
  int n = 0;
  for (const char* text : texts) {
    const std::string name = "Data/bad" + std::to_string(n++);
    Write(name + ".asset", text);
    engine::Debug::ClearMessages();
    EXPECT_FALSE(engine::Resources::Load<IconSet>(name)) << text;
    EXPECT_TRUE(engine::Debug::HasMessage(engine::LogType::Error, name)) << text;
  }
}

// A reference back to an asset whose load is under way would load it again without end; it
// finds nothing instead, and the asset loads.
TEST_F(ResourcesTest, AReferenceLeadingBackToAnAssetBeingLoadedFindsNothing) {
  std::filesystem::create_directories(dir / "Data");
  Write("Data/self.asset", R"({"fields": {"size": 1, "fallback": {"asset": "Data/self", "kind": "data", "type": "game_test.IconSet"}}})");
  auto self = engine::Resources::Load<IconSet>("Data/self");
  ASSERT_TRUE(self);
  EXPECT_EQ(self->size, 1);
  EXPECT_FALSE(self->fallback);
  EXPECT_EQ(engine::Resources::Load<IconSet>("Data/self").Get(), self.Get());

  Write("Prefabs/Loop.prefab", R"({"name": "Loop", "components": [{"type": "game_test.Linked",
      "fields": {"number": 2, "target": {"asset": "Prefabs/Loop", "kind": "template"}}}]})");
  auto loop = engine::Resources::Load<SceneObject>("Prefabs/Loop");
  ASSERT_TRUE(loop);
  EXPECT_EQ(loop->GetComponent<Linked>()->number, 2);
  EXPECT_FALSE(loop->GetComponent<Linked>()->target);

  // Through the other kind: data, then a template, then the same data.
  Write("Data/via.asset", R"({"fields": {"size": 4, "widget": {"asset": "Prefabs/Via", "kind": "template"}}})");
  Write("Prefabs/Via.prefab", R"({"name": "Via", "components": [{"type": "game_test.Linked",
      "fields": {"target": {"asset": "Data/via", "kind": "data", "type": "game_test.IconSet"}}}]})");
  auto via = engine::Resources::Load<IconSet>("Data/via");
  ASSERT_TRUE(via);
  ASSERT_TRUE(via->widget);
  EXPECT_EQ(via->widget->Name(), "Via");
}

// A number no integer field holds (a cast beyond the range is undefined) leaves the field as
// it was, like a value of the wrong JSON type.
TEST_F(ResourcesTest, NumbersThatDoNotFitAnIntegerFieldLeaveItAsItWas) {
  Write("Prefabs/Big.prefab", R"({"name": "Big", "components": [{"type": "game_test.Linked",
      "fields": {"number": 1e300, "list": [1, -1e300], "label": "kept"}}]})");
  auto big = engine::Resources::Load<SceneObject>("Prefabs/Big");
  ASSERT_TRUE(big);
  Linked* linked = big->GetComponent<Linked>();
  EXPECT_EQ(linked->number, 0);
  EXPECT_TRUE(linked->list.empty());
  EXPECT_EQ(linked->label, "kept");
  EXPECT_TRUE(engine::Debug::HasMessage(engine::LogType::Warning, "field 'number' of game_test.Linked could not be read"));

  std::filesystem::create_directories(dir / "Data");
  Write("Data/big.asset", R"({"fields": {"size": 3e9, "title": "t"}})");
  auto set = engine::Resources::Load<IconSet>("Data/big");
  ASSERT_TRUE(set);
  EXPECT_EQ(set->size, 0);
  EXPECT_EQ(set->title, "t");
}

TEST_F(ResourcesTest, TemplatesFailingInAReferenceOrTooDeepLeaveNoTemplateBehind) {
  const std::size_t before = engine::detail::Lifecycle::Get().TemplateRoots().size();
  auto nested = [](int depth) {
    std::string text;
    for (int i = 0; i < depth; ++i) text += R"({"children": [)";
    text += "{}";
    for (int i = 0; i < depth; ++i) text += "]}";
    return nlohmann::json::parse(text);
  };
  const nlohmann::json malformed[] = {
      nlohmann::json::parse(R"({"name": "x", "children": [{"name": "y", "components": [{"type": "game_test.Linked",
          "fields": {"target": {"asset": "Prefabs/Widget", "kind": 5}}}]}]})"),
      nested(100000),
  };
  for (const auto& node : malformed) {
    engine::Debug::ClearMessages();
    EXPECT_EQ(engine::Templates::FromJson(node, "test"), nullptr);
    EXPECT_TRUE(engine::Debug::HasMessage(engine::LogType::Error, "test: malformed template"));
    EXPECT_EQ(engine::detail::Lifecycle::Get().TemplateRoots().size(), before);
  }
  SceneObject* deep = engine::Templates::FromJson(nested(200), "test");
  ASSERT_NE(deep, nullptr) << "a deep hierarchy within the limit still builds";
}

// A reset world reads its assets as a fresh one: new objects with the files' content as it is
// now, a file rewritten in between (same size, at once) included, and an unchanged one the same.
TEST_F(ResourcesTest, AfterAWorldResetAssetsAreReadAgainFromTheFilesAsTheyAreNow) {
  std::filesystem::create_directories(dir / "Data");
  Write("Data/kept.asset", R"({"fields": {"size": 5, "title": "kept"}})");
  Write("Data/changed.asset", R"({"fields": {"size": 1, "title": "old"}})");
  Write("Prefabs/Changed.prefab", R"({"name": "Old", "components": []})");
  ASSERT_EQ(engine::Resources::Load<IconSet>("Data/kept")->size, 5);
  ASSERT_EQ(engine::Resources::Load<IconSet>("Data/changed")->title, "old");
  ASSERT_EQ(engine::Resources::Load<SceneObject>("Prefabs/Changed")->Name(), "Old");
  engine::Ref<IconSet> before = engine::Resources::Load<IconSet>("Data/kept");

  Write("Data/changed.asset", R"({"fields": {"size": 2, "title": "new"}})");
  Write("Prefabs/Changed.prefab", R"({"name": "New", "components": []})");
  engine::World::Reset();
  EXPECT_FALSE(before) << "the old world's asset went with it";
  auto kept = engine::Resources::Load<IconSet>("Data/kept");
  ASSERT_TRUE(kept);
  EXPECT_EQ(kept->size, 5);
  EXPECT_EQ(kept->title, "kept");
  auto changed = engine::Resources::Load<IconSet>("Data/changed");
  ASSERT_TRUE(changed);
  EXPECT_EQ(changed->size, 2);
  EXPECT_EQ(changed->title, "new");
  EXPECT_EQ(engine::Resources::Load<SceneObject>("Prefabs/Changed")->Name(), "New");

  Write("Data/changed.asset", "not json");
  engine::World::Reset();
  EXPECT_FALSE(engine::Resources::Load<IconSet>("Data/changed"));
}

// Every world gets its own asset, built as the file builds it whatever the last world did to
// its copy: the document's fields in place, the others at their defaults, the after-read step
// run once, and the world's objects numbered as in the first world.
TEST_F(ResourcesTest, EachWorldBuildsAValueAssetAsItsFileDoesWhateverTheLastOneChanged) {
  std::filesystem::create_directories(dir / "Data");
  Write("Data/tuning.asset", R"({"type": "game_test.Tuning", "fields": {"number": 3, "label": "t", "list": [1, 2],
      "unknown": 4}})");
  struct Case {
    const char* text;  // null: the file as it is
    int number;
    float rate;
    const char* label;
    std::vector<int> list;
  };
  const Case cases[] = {
      {nullptr, 3, 0.5f, "t!", {1, 2}},
      {nullptr, 3, 0.5f, "t!", {1, 2}},
      {nullptr, 3, 0.5f, "t!", {1, 2}},
      // Rewritten: a field no longer named goes back to its default.
      {R"({"fields": {"number": 4, "rate": 2}})", 4, 2.0f, "!", {}},
      {nullptr, 4, 2.0f, "!", {}},
      // A value that does not fit leaves the field at its default, each time.
      {R"({"fields": {"number": 1e300, "label": "k"}})", 0, 0.5f, "k!", {}},
      {nullptr, 0, 0.5f, "k!", {}},
  };
  std::vector<int32_t> ids;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text ? c.text : "unchanged");
    if (c.text) Write("Data/tuning.asset", c.text);
    engine::World::Reset();
    auto tuning = engine::Resources::Load<Tuning>("Data/tuning");
    ASSERT_TRUE(tuning);
    EXPECT_EQ(tuning->Name(), "tuning");
    EXPECT_EQ(tuning->number, c.number);
    EXPECT_EQ(tuning->rate, c.rate);
    EXPECT_EQ(tuning->label, c.label);
    EXPECT_EQ(tuning->list, c.list);
    EXPECT_EQ(tuning->afterReads, 1);
    EXPECT_EQ(engine::Resources::Load<Tuning>("Data/tuning").Get(), tuning.Get()) << "one asset a world";
    tuning->number = 99;
    tuning->rate = 9.0f;
    tuning->label = "changed";
    tuning->list.push_back(7);
    engine::Ref<SceneObject> next = SceneObject::Create("next");
    ids.push_back(tuning->GetInstanceID());
    ids.push_back(next->GetInstanceID());
  }
  for (size_t i = 2; i < ids.size(); ++i) EXPECT_EQ(ids[i], ids[i % 2]) << i;
}

// Puts the age at which a file's stamp is trusted back when the test ends, however it ends.
struct TrustedAge {
  explicit TrustedAge(int seconds) : previous(engine::detail::Assets::SetTrustedAge(seconds)) {}
  ~TrustedAge() { engine::detail::Assets::SetTrustedAge(previous); }
  int previous;
};

// Once a file is old enough for its stamp to be trusted, a new world takes its document from the
// last read while the file's size, times and identity are as they were. Any change to the file,
// another root, or a file gone is seen, and a load that failed is never kept as a success.
TEST_F(ResourcesTest, ANewWorldReadsADocumentAgainOnlyWhenItsFileChanged) {
  const TrustedAge trustAtOnce(0);
  std::filesystem::create_directories(dir / "Data");
  const std::filesystem::path other = dir / "other";
  std::filesystem::create_directories(other / "Data");
  std::ofstream(other / "Data/set.asset") << R"({"fields": {"size": 7, "title": "other"}})";
  const std::filesystem::path file = dir / "Data/set.asset";
  // A pause first, so that a rewrite cannot fall within the tick of the write before it.
  auto write = [&](const char* text) {
    std::this_thread::sleep_for(std::chrono::milliseconds(30));
    Write("Data/set.asset", text);
  };
  struct Case {
    const char* what;
    std::function<void()> change;
    std::optional<int> size;  // none: no asset
    uint64_t reads;
  };
  const Case cases[] = {
      {"first", [&] { write(R"({"fields": {"size": 1, "title": "one"}})"); }, 1, 1},
      {"unchanged", [] {}, 1, 0},
      {"unchanged again", [] {}, 1, 0},
      {"rewritten in place at the same size", [&] { write(R"({"fields": {"size": 2, "title": "two"}})"); }, 2, 1},
      {"rewritten with the same bytes", [&] { write(R"({"fields": {"size": 2, "title": "two"}})"); }, 2, 1},
      {"longer", [&] { write(R"({"fields": {"size": 33, "title": "thirty-three"}})"); }, 33, 1},
      {"another root", [&] { engine::Resources::SetRoot(other.string()); }, 7, 1},
      {"the first root again", [&] { engine::Resources::SetRoot(dir.string()); }, 33, 0},
      {"removed", [&] { std::filesystem::remove(file); }, std::nullopt, 0},
      {"a folder in its place", [&] { std::filesystem::create_directories(file); }, std::nullopt, 0},
      {"a file again", [&] {
         std::filesystem::remove(file);
         write(R"({"fields": {"size": 4}})");
       }, 4, 1},
      {"not JSON", [&] { write("not json at all, nor close"); }, std::nullopt, 1},
      {"still not JSON", [] {}, std::nullopt, 0},
      {"mended", [&] { write(R"({"fields": {"size": 5}})"); }, 5, 1},
      {"mended, unchanged", [] {}, 5, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    c.change();
    engine::World::Reset();
    const uint64_t before = engine::detail::Assets::FilesRead();
    auto set = engine::Resources::Load<IconSet>("Data/set");
    EXPECT_EQ(engine::detail::Assets::FilesRead() - before, c.reads);
    ASSERT_EQ(static_cast<bool>(set), c.size.has_value());
    if (!set) continue;
    EXPECT_EQ(set->size, *c.size);
    EXPECT_EQ(engine::Resources::Load<IconSet>("Data/set").Get(), set.Get()) << "one asset a world";
  }
}

// A file changed or written within the trusted age is read in every world, as its times could
// stay the same through a rewrite.
TEST_F(ResourcesTest, AFileWrittenJustNowIsReadAgainInEveryWorld) {
  std::filesystem::create_directories(dir / "Data");
  Write("Data/fresh.asset", R"({"fields": {"size": 3}})");
  Write("Prefabs/Fresh.prefab", R"({"name": "Fresh", "components": []})");
  for (int world = 0; world < 3; ++world) {
    SCOPED_TRACE(world);
    engine::World::Reset();
    const uint64_t before = engine::detail::Assets::FilesRead();
    auto set = engine::Resources::Load<IconSet>("Data/fresh");
    auto fresh = engine::Resources::Load<SceneObject>("Prefabs/Fresh");
    EXPECT_EQ(engine::detail::Assets::FilesRead() - before, 2u);
    ASSERT_TRUE(set);
    EXPECT_EQ(set->size, 3);
    ASSERT_TRUE(fresh);
    EXPECT_EQ(fresh->Name(), "Fresh");
  }
}

TEST_F(ResourcesTest, UnloadUnusedAssetsKeepsReferencedOnes) {
  auto kept = engine::Resources::Load<engine::TextAsset>("Text/a");
  engine::Resources::Load<engine::TextAsset>("Text/b");
  auto op = engine::Resources::UnloadUnusedAssets();
  EXPECT_EQ(engine::Resources::CachedAssetCount(), 2u) << "decided at the end of the frame";
  Step();
  EXPECT_TRUE(kept);
  EXPECT_EQ(engine::Resources::CachedAssetCount(), 1u);
  EXPECT_TRUE(op->IsDone());
}

// Unloads asked while the frame's unloads finish (from their completion) are kept whole for the
// next frame's end, one frame after another, and each is finished once.
TEST_F(ResourcesTest, UnloadsAskedWhileOthersFinishAreDecidedAtTheNextFrameEnd) {
  std::vector<std::shared_ptr<engine::AsyncOperation>> ops;
  std::vector<int> finishedAt;
  int frame = 0;
  std::function<void(int)> ask = [&](int count) {
    for (int i = 0; i < count; ++i) {
      auto op = engine::Resources::UnloadUnusedAssets();
      op->Completed += [&](engine::AsyncOperation&) {
        finishedAt.push_back(frame);
        if (ops.size() < 7) ask(ops.size() % 2 + 1);
      };
      ops.push_back(std::move(op));
    }
  };
  ask(1);
  for (frame = 1; frame <= 3; ++frame) {
    SCOPED_TRACE(frame);
    engine::Resources::Load<engine::TextAsset>("Text/b");
    EXPECT_EQ(engine::Resources::CachedAssetCount(), 1u);
    Step();
    EXPECT_EQ(engine::Resources::CachedAssetCount(), 0u) << "decided at this frame's end";
  }
  ASSERT_EQ(ops.size(), 7u);
  for (const auto& op : ops) EXPECT_TRUE(op->IsDone());
  EXPECT_EQ(finishedAt, (std::vector<int>{1, 2, 2, 3, 3, 3, 3}));
  // None is left behind to decide a later frame's end.
  engine::Resources::Load<engine::TextAsset>("Text/b");
  Step(2);
  EXPECT_EQ(engine::Resources::CachedAssetCount(), 1u);
  EXPECT_EQ(finishedAt.size(), 7u);
}

}  // namespace game_test

namespace game_test {

// Types that only JSON names must still be registered: the engine is linked whole.
TEST(TypeRegistration, EngineTypesNamedOnlyFromDataAreRegistered) {
  for (const char* name : {"engine.CanvasScaler", "engine.RectTransform", "foundation.NestedTemplate"})
    EXPECT_NE(engine::TypeRegistry::Find(name), nullptr) << name;
}

}  // namespace game_test
