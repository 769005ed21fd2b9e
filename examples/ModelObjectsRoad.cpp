// The model-objects road: two engineering objects linked and unlinked in the host's dependency
// graph (printed after each step), an ordered set of ids, and a bulk generation of a list with
// a repeat.
#include "examples/ExampleRoads.h"

#include <iostream>
#include <map>
#include <set>
#include <string>
#include <vector>

#include <unicode/unistr.h>

#include "Utilities/model/EOMObjectAdapter.h"
#include "Utilities/model/GUIDCompare.h"
#include "Utilities/model/GenerativeHelper.h"
#include "Utilities/runtime/ServiceHelper.h"
#include "ZEL/EOM/IEOMDependenciesInterface.h"
#include "ZEL/EOM/IEOMObjectSequence.h"
#include "fakehost/FakeDependencyStore.h"
#include "fakehost/FakeEOMCore.h"
#include "fakehost/FakeEOMObject.h"
#include "fakehost/FakePersistentObject.h"
#include "fakehost/FakeServiceAccess.h"
#include "fakehost/FakeServiceProvider.h"
#include "orvo/kelda/appfw/Corvelle.h"

namespace example {
namespace {

using orvo::kelda::plugin::dromla::EOMObjectAdapter;
using orvo::kelda::plugin::dromla::GenerativeHelper;
using orvo::kelda::plugin::dromla::GUIDCompare;
using orvo::kelda::plugin::dromla::ServiceHelper;
using ZEL::PersistenceFW::CAEData::GUIDDATA;
using EOMObject = EOMObjectAdapter::EOMObject;

// The ICU call appends, so the result is collected in a string that starts out empty.
std::string utf8(const icu::UnicodeString& text) {
    std::string out;
    text.toUTF8String(out);
    return out;
}

// An engineering object of the stand-in host whose dpo takes part in the dependency graph.
struct GraphObject {
    // The object and its dpo get the same id, while the dpo's name has a suffix, as in "Sketch"
    // and "Sketch dpo".
    GraphObject(dromla::testing::FakeDependencyStore& store, GUIDDATA id, const char* name)
        : object(store, id, name), dpo(id, std::string(name) + " dpo") {
        object.setDisplayName(icu::UnicodeString::fromUTF8(name));
        dpo.setSupportsDependencies(true);
        // The object keeps the address of a member of this struct. A copied GraphObject would
        // still refer to the dpo of the original, which is why the road passes these objects
        // around by pointer.
        object.setDpo(&dpo);
    }
    EOMObject handle() { return object.handle<ZEL::EOM::IEOMObjectInterface>(); }

    dromla::testing::FakeEOMObject object;
    dromla::testing::FakePersistentObject dpo;
};

// Each object with the names of the objects downstream of it, as its dependency lists say.
void printGraph(const char* step, const std::vector<GraphObject*>& objects) {
    // The key is only the first word of the id, written as decimal text: {1, 0} gives "1" and
    // leads to "Sketch". Objects printed together must therefore differ in that word.
    std::map<std::string, std::string> names;  // first id word -> name
    for (GraphObject* object : objects)
        names[std::to_string(object->object.id().first)] = utf8(object->object.displayName());
    std::cout << "graph " << step << ":";
    for (GraphObject* object : objects) {
        EOMObjectAdapter adapter(object->handle());
        ZEL::ZELSmartPointer<ZEL::EOM::IEOMDependenciesInterface> dependencies;
        // The pointer is used right after the cast, so each object passed in has to offer the
        // dependencies interface.
        dependencies.castFrom(adapter.eomObject().ptr, false);
        std::cout << " " << utf8(adapter.eomObjectName()) << " ->";
        const ZEL::EOM::GUIDSequence downstream = dependencies->getDownstreamGUIDs();
        if (downstream.empty()) std::cout << " (nothing)";
        // Looking up an id that is not among the given objects inserts an empty name, so such a
        // neighbour would appear as a bare space.
        for (const GUIDDATA& id : downstream) std::cout << " " << names[std::to_string(id.first)];
        std::cout << ";";
    }
    std::cout << "\n";
}

}  // namespace

// Builds the host, changes the links between three objects one step at a time, and then shows the
// id set and the bulk generation.
void showModelObjects() {
    // The host: the engineering-object model, its core service by key and its object factory.
    dromla::testing::FakeDependencyStore store;
    // The core and the three graph objects are built on the same store, so they all work on one
    // common set of objects.
    dromla::testing::FakeEOMCore core(store);
    dromla::testing::FakeServiceProvider provider;
    provider.setService("ZEL.EOM.EOMCore", core);
    dromla::testing::FakeServiceAccess access(&provider);
    ServiceHelper::setZELServiceAccess(&access);
    orvo::kelda::appfw::Corvelle::eomObjectFactory_ =
        core.handle<ZEL::EOM::IEOMObjectFactoryInterface>();
    // The ids differ in their first word, as printGraph requires.
    GraphObject sketch(store, {1, 0}, "Sketch");
    GraphObject extrude(store, {2, 0}, "Extrude");
    GraphObject fillet(store, {3, 0}, "Fillet");
    const std::vector<GraphObject*> all = {&sketch, &extrude, &fillet};
    {
        // The adapters and the object sequence stay inside this block, so their handles are gone
        // before the factory is reset and the host objects are destroyed. This adapter stands for
        // Sketch in both the linking and the unlinking step.
        EOMObjectAdapter adapter(sketch.handle());
        printGraph("at first", all);
        adapter.addDownstreamNode(extrude.handle());
        printGraph("after Extrude was made to depend on Sketch", all);
        // The link is made from its other end: Fillet names Extrude as upstream. The printout
        // lists downstream ids, so the link belongs on Extrude's line, not on Fillet's.
        EOMObjectAdapter(fillet.handle()).addUpstreamNode(extrude.handle());
        printGraph("after Extrude was made upstream of Fillet", all);
        adapter.removeDownstreamNode(extrude.handle());
        printGraph("after Extrude was unlinked from Sketch", all);
        EOMObjectAdapter(fillet.handle()).clearUpstreamNodes();
        printGraph("after Fillet's upstream links were cleared", all);

        // Four entries go in, but {1, 0} occurs twice and a set keeps only one of the elements its
        // comparator finds equivalent. This leaves 3, printed in the comparator's order and not in
        // the order written here.
        std::set<GUIDDATA, GUIDCompare> ids = {{3, 0}, {1, 0}, {2, 0}, {1, 0}};
        std::cout << "ids: a set ordered by GUIDCompare holds " << ids.size() << ":";
        for (const GUIDDATA& id : ids) std::cout << " {" << id.first << ", " << id.second << "}";
        std::cout << "\n";

        // Extrude is both first and last, so the output shows what becomes of a repeat and of the
        // order in the list.
        const ZEL::EOM::IEOMObjectSequence objects{extrude.handle(), sketch.handle(),
                                                   fillet.handle(), extrude.handle()};
        GenerativeHelper::bulkGenerateObjects(objects);
        std::cout << "generation: [Extrude, Sketch, Fillet, Extrude] reached the host as [";
        const char* separator = "";
        for (const GUIDDATA& id : core.generations().at(0)) {
            // The host recorded ids only, so each one is opened as an object again to get its
            // name.
            EOMObjectAdapter generated(EOMObjectAdapter::open(id));
            std::cout << separator << utf8(generated.eomObjectName());
            // Set after the first name, so the comma appears between names and not before the
            // first.
            separator = ", ";
        }
        // The count comes from the object itself, so it shows whether the repeat in the list led
        // to a second mark.
        std::cout << "]; Extrude was marked " << extrude.object.calls("markForRegeneration")
                  << " time(s)\n";
    }

    // Give every host object back before the host goes.
    orvo::kelda::appfw::Corvelle::eomObjectFactory_.reset();
    ServiceHelper::releaseServices();
    // It has to outlive this function, because its address is what the library is given in place
    // of the local access.
    static dromla::testing::FakeServiceAccess withoutProvider;
    ServiceHelper::setZELServiceAccess(&withoutProvider);
}

}  // namespace example
