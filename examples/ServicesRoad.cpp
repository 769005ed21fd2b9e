// The services road: a host service found once and then served from the cache, a status
// message, a named-value bag through a variant, and localized texts from the host's table.
#include "examples/ExampleRoads.h"

#include <atomic>
#include <cstdint>
#include <iostream>
#include <map>
#include <string>

#include <unicode/unistr.h>

#include "Utilities/runtime/DataBunch.h"
#include "Utilities/runtime/LocalStr.h"
#include "Utilities/runtime/MessageHandler.h"
#include "Utilities/runtime/ServiceHelper.h"
#include "ZEL/Framework/ZELIServiceAccess.h"
#include "ZEL/Framework/ZELIServiceProviderInterface.h"
#include "ZEL/Framework/ZELITextTranslationTableInterface.h"
#include "fakehost/InterfacePack.h"
#include "framework/zel/CmdParameters.h"
#include "framework/zel/ZELAnyValues.h"
#include "framework/zel/ZELIService.h"
#include "orvo/kelda/appfw/IFrameworkAccessInterface.h"
#include "orvo/kelda/appfw/IPluginInterface.h"
#include "orvo/kelda/appfw/ZELIGuiExecutiveInterface.h"

namespace example {
namespace {

using orvo::kelda::plugin::dromla::DataBunch;
using orvo::kelda::plugin::dromla::LocalStr;
using orvo::kelda::plugin::dromla::MessageHandler;
using orvo::kelda::plugin::dromla::ServiceHelper;

// Starts from an empty string because the conversion adds to what is already there.
std::string utf8(const icu::UnicodeString& text) {
    std::string out;
    text.toUTF8String(out);
    return out;
}

// A host object as a host makes one: it counts its references and deletes itself when the last
// one goes, whoever releases it (the road, or the library at unload).
template <class First, class... Rest>
class HostObject : public First, public Rest... {
public:
    // The count starts at 0, so a new object belongs to nobody until the first addRef. makeHandle
    // makes that call.
    void addRef() override { ++m_references; }
    // The decrement and the test are one atomic step, so only the caller that brings the count to
    // 0 deletes the object. Nothing may touch a member after that, and an object of this kind has
    // to be created with new.
    void release(ZEL::ZELIServiceDisposer** /*disposer*/) override {
        if (--m_references == 0) delete this;
    }
    // Returns 0 when one of the listed interfaces matches the id, and 1 otherwise. The id is
    // dereferenced without a test, so it must not be null.
    std::int32_t castTo(const ZEL::ZELUuid128* id, void** out) override {
        return dromla::testing::InterfacePack<First, Rest...>::cast(this, *id, out) ? 0 : 1;
    }
    std::string getName() override { return "road host object"; }
    std::uint64_t getObjectId() override { return 0; }

    // A handle holding the first reference of a new object.
    template <class Derived>
    static ZEL::ZELSmartPointer<First> makeHandle() {
        // The raw pointer is put straight into the handle, which counts nothing, so the reference
        // is added by hand. The count goes from 0 to 1, and the release of the last handle brings
        // it back to 0 and deletes the object.
        ZEL::ZELSmartPointer<First> handle;
        handle.ptr = new Derived();
        handle.ptr->addRef();
        return handle;
    }

protected:
    // Virtual, so that delete this in release also runs the derived destructor. That is how
    // HostPlugin gives up its table and HostServiceProvider its services.
    virtual ~HostObject() = default;

private:
    // Atomic, so that handles copied or dropped on different threads do not lose a count.
    std::atomic<int> m_references{0};
};

// The plug-in's text table: two texts, placeholders left as they are.
class HostTextTable : public HostObject<ZEL::Framework::ZELITextTranslationTableInterface> {
public:
    // Succeeds only for the two keys in the map. For another key it reports the generic failure
    // and leaves text as the caller passed it, so the result code has to be checked before the
    // text is used.
    void getMessage(ZEL::ZELResult_24_8& result, std::string key,
                    const ZEL::ZELSequence<ZEL::ZELAny_24_8>& /*args*/,
                    icu::UnicodeString& text) override {
        // Built once, on the first call, and shared by all tables.
        static const std::map<std::string, const char*> texts = {{"UITEXT_Info", "Information"},
                                                                 {"UITEXT_OK", "OK"}};
        auto found = texts.find(key);
        result.code = found != texts.end() ? 0 : ZEL::ZELResult_24_8::kGenericFailure;
        if (found != texts.end()) text = icu::UnicodeString::fromUTF8(found->second);
    }
    // Texts are known by key only, so a lookup by number fails whatever the number is.
    void getMessageByNumber(ZEL::ZELResult_24_8& result, std::int32_t /*number*/,
                            const ZEL::ZELSequence<ZEL::ZELAny_24_8>& /*args*/,
                            icu::UnicodeString& /*text*/) override {
        result.code = ZEL::ZELResult_24_8::kGenericFailure;
    }
};

// Owns the text table and creates it when it is first asked for. Later calls on the same plug-in
// object return that same table.
class HostPlugin : public HostObject<orvo::kelda::appfw::IPluginInterface> {
public:
    std::int32_t getPluginNumber() override { return 17; }
    void getTextTranslationTable(
        ZEL::ZELSmartPointer<ZEL::Framework::ZELITextTranslationTableInterface>& table) override {
        if (m_table.isNull()) {
            m_table = HostObject<ZEL::Framework::ZELITextTranslationTableInterface>::makeHandle<
                HostTextTable>();
        }
        table = m_table;
    }

private:
    ZEL::ZELSmartPointer<ZEL::Framework::ZELITextTranslationTableInterface> m_table;
};

// The application executive, seen by the texts as the framework access.
class HostAppExecutive : public HostObject<orvo::kelda::appfw::IFrameworkAccessInterface> {
public:
    // Accepts the event and drops it: the code says success, but nothing is recorded. showResult
    // and showMessage behave the same way.
    void sendEvent(ZEL::ZELResult_24_8& result, std::string, const ZEL::Framework::ZELEvent&,
                   bool) override {
        result.code = 0;
    }
    void showResult(ZEL::ZELResult_24_8& result, const ZEL::ZELResult_24_8&,
                    orvo::kelda::appfw::Severity, bool) override {
        result.code = 0;
    }
    void showMessage(ZEL::ZELResult_24_8& result, const icu::UnicodeString&,
                     orvo::kelda::appfw::Severity) override {
        result.code = 0;
    }
    // An empty handle means that this host has no such part. getEventManager and getFlushTarget
    // answer likewise, so a caller has to test for null.
    ZEL::ZELSmartPointer<orvo::kelda::appfw::IProductInfoInterface> getProductInfo() override {
        return {};
    }
    // For an unknown name the handle stays as the caller passed it, and no error is reported. For
    // the known name each call makes a new plug-in, so two calls give two objects with separate
    // text tables.
    void getPlugin(ZEL::ZELSmartPointer<orvo::kelda::appfw::IPluginInterface>& plugin,
                   std::string pluginName) override {
        if (pluginName != "ORVO.DromlaPlugin") return;
        plugin = HostObject<orvo::kelda::appfw::IPluginInterface>::makeHandle<HostPlugin>();
    }
    ZEL::ZELSmartPointer<ZEL::Framework::ZELIEventManagerInterface> getEventManager() override {
        return {};
    }
    void getModes(ZEL::ZELSequence<std::string>& modes) override { modes.clear(); }
    void getModelFilePath(ZEL::ZELResult_24_8& result, icu::UnicodeString& path) override {
        path = u"none";
        result.code = 0;
    }
    ZEL::ZELSmartPointer<orvo::kelda::appfw::IModelFlushTarget> getFlushTarget() override {
        return {};
    }
};

// The GUI executive prints the requests it receives.
class HostGuiExecutive : public HostObject<orvo::kelda::appfw::ZELIGuiExecutiveInterface> {
public:
    // Unpacks the parameter list from its variant and prints each entry as name=value, with quotes
    // around texts and none around numbers.
    void executeRequest(ZEL::ZELAny_24_8& answer, std::string requestName,
                        const ZEL::ZELAny_24_8& parameters) override {
        std::cout << "services: the GUI executive received " << requestName << " with";
        orvo::kelda::appfw::CmdParameters list;
        orvo::kelda::appfw::readCmdParameters(parameters, list);
        for (const orvo::kelda::appfw::CmdParameter& parameter : list) {
            // Both variables are new for each parameter, so nothing carries over from the one
            // before.
            icu::UnicodeString text;
            std::int32_t number = 0;
            std::cout << ' ' << parameter.name << '=';
            // Both readers are tried in turn, and the one that fits the stored type prints the
            // value. A value of some other type leaves just the name and the equals sign.
            if (ZEL::readUStringAny(parameter.value, text)) std::cout << '"' << utf8(text) << '"';
            if (ZEL::readInt32Any(parameter.value, number)) std::cout << number;
        }
        std::cout << '\n';
        // Clears the caller's variant, so an older value in it cannot be taken for the answer to
        // this request.
        answer = ZEL::ZELAny_24_8();
    }
    void showMessageBox(ZEL::ZELResult_24_8& result, const icu::UnicodeString&,
                        const icu::UnicodeString&, const icu::UnicodeString&,
                        const icu::UnicodeString&, const icu::UnicodeString&, bool) override {
        result.code = 0;
    }
    std::int64_t getGUIChannelId() override { return 0; }
};

// The service provider serves the two executives by key and counts what it is asked.
class HostServiceProvider : public HostObject<ZEL::Framework::ZELIServiceProviderInterface> {
public:
    // Both services are created up front and held in the map, so each lookup of a key returns the
    // same object for as long as the provider lives.
    HostServiceProvider() {
        m_services["orvo.kelda.appfw.GuiExecutive"] = HostObject<
            orvo::kelda::appfw::ZELIGuiExecutiveInterface>::makeHandle<HostGuiExecutive>();
        m_services["orvo.kelda.appfw.AppExecutive"] = HostObject<
            orvo::kelda::appfw::IFrameworkAccessInterface>::makeHandle<HostAppExecutive>();
    }
    // Counts the request, looks up the key and derives the result code from the handle it ends up
    // with, so a failure code and an empty handle go together.
    void getService(ZEL::ZELResult_24_8& result, std::string serviceName, std::string /*qualifier*/,
                    ZEL::ZELIService& service) override {
        // Counted before the search, so requests for unknown keys are included.
        ++m_lookups[serviceName];
        auto found = m_services.find(serviceName);
        // Emptied first, so that an unknown key cannot leave the caller with the service from an
        // earlier call.
        service.reset();
        if (found != m_services.end()) service = found->second;
        result.code = service.isNull() ? ZEL::ZELResult_24_8::kGenericFailure : 0;
    }
    // Asking about a key that was never requested adds it with a count of 0, which is why this
    // method is not const.
    int lookups(const std::string& key) { return m_lookups[key]; }

private:
    std::map<std::string, ZEL::ZELIService> m_services;
    std::map<std::string, int> m_lookups;
};

// The host's service access: a plain object the plug-in is handed at start-up.
class HostServiceAccess : public ZEL::Framework::ZELIServiceAccess {
public:
    explicit HostServiceAccess(
        ZEL::ZELSmartPointer<ZEL::Framework::ZELIServiceProviderInterface> provider)
        : m_provider(provider) {}
    virtual ~HostServiceAccess() = default;
    ZEL::ZELSmartPointer<ZEL::Framework::ZELIServiceProviderInterface> getServiceProvider()
        override {
        return m_provider;
    }
    // This direct way fails for every name. Services can be had only through getServiceProvider,
    // where each request is counted.
    ZEL::ZELIService getService(ZEL::ZELResult_24_8& result, const std::string&) override {
        result.code = ZEL::ZELResult_24_8::kGenericFailure;
        return {};
    }

private:
    ZEL::ZELSmartPointer<ZEL::Framework::ZELIServiceProviderInterface> m_provider;
};

// Asks for the same service twice and then reads the provider's counter. With an empty cache
// beforehand, the first request goes to the host and the second does not, which gives a count of
// 1.
void lookupRoad(HostServiceProvider& provider) {
    // Both handles are kept until the comparison, so equal pointers mean one shared object and not
    // an address used again.
    const ZEL::ZELIService first = ServiceHelper::getGuiExeutive();
    const ZEL::ZELIService second = ServiceHelper::getGuiExeutive();
    std::cout << "services: GUI executive " << (first.isNull() ? "missing" : "found")
              << ", the same handle twice: " << (first.ptr == second.ptr ? "yes" : "no")
              << ", host asked " << provider.lookups("orvo.kelda.appfw.GuiExecutive")
              << " time(s) for 2 lookups\n";
}

// Shows that a bag survives being packed into a single variant and unpacked again, with a text and
// a number in it.
void bunchRoad() {
    DataBunch bunch{{"count", ZEL::ZELAny_24_8(std::int32_t{3})}};
    bunch.setData("name", std::string("Bracket-7"));
    bunch.setData("count", ZEL::ZELAny_24_8(std::int32_t{4}));  // the later value wins

    // A second bag is built from the variant alone, so what is printed comes from the unpacked
    // data: count is 4, no longer 3, and name is "Bracket-7".
    const DataBunch back(bunch.toZELAny());
    std::cout << "services: bag back from its variant:";
    for (const auto& entry : back) {
        std::string text;
        std::int32_t number = 0;
        std::cout << ' ' << entry.first << '=';
        // Only the reader that matches the stored type prints something, which is how texts get
        // quotes and numbers do not.
        if (ZEL::readStringAny(entry.second, text)) std::cout << '"' << text << '"';
        if (ZEL::readInt32Any(entry.second, number)) std::cout << number;
    }
    std::cout << '\n';
}

// Shows both outcomes of a text lookup. The table is reached from the provider by way of the
// application executive and its plug-in, so the provider has to serve that executive.
void textRoad(ZEL::ZELSmartPointer<ZEL::Framework::ZELIServiceProviderInterface>& provider) {
    // Has to come before the two texts are created, since they are given only a key and a default
    // and no provider.
    LocalStr::initialize(provider);
    // The default differs from the table's text on purpose: "Information" shows that the table was
    // used, while "Info" would mean that the default was.
    LocalStr found(std::string("UITEXT_Info"), "Info");
    // HostTextTable does not know this key and reports a failure, so the default is what remains.
    LocalStr fallback(std::string("UITEXT_NotInTheTable"), "Default text");
    std::cout << "services: text from the table: \"" << found.getStr() << "\", text by default: \""
              << fallback.getStr() << "\"\n";
}

}  // namespace

// Hands the library a provider through the service access, runs the roads against it and then
// disconnects it again.
void showServices() {
    ZEL::ZELSmartPointer<ZEL::Framework::ZELIServiceProviderInterface> provider =
        HostObject<ZEL::Framework::ZELIServiceProviderInterface>::makeHandle<HostServiceProvider>();
    // The access holds its own handle to the provider, next to the one in this function.
    HostServiceAccess access(provider);
    ServiceHelper::setZELServiceAccess(&access);

    // The downcast is valid because makeHandle created exactly a HostServiceProvider. This road
    // goes first so that lookups made by the later ones cannot change the count it prints.
    lookupRoad(*static_cast<HostServiceProvider*>(provider.get()));
    MessageHandler::postStatusMessage(icu::UnicodeString::fromUTF8("Mesh generated"),
                                      orvo::kelda::appfw::Severity::Info);
    bunchRoad();
    textRoad(provider);

    // The road's host goes away with it: hand back the cached services and the provider (the
    // texts keep their table until the library unloads).
    ServiceHelper::releaseServices();
    HostServiceAccess withoutProvider({});
    ServiceHelper::setZELServiceAccess(&withoutProvider);
}

}  // namespace example
