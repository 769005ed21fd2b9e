// Keys and 128-bit identifiers of the host interfaces; the host fixes these values.
#pragma once

#include "framework/zel/ZELInterfaceTypeId.h"

namespace ZEL {
namespace InterfaceIds {

// This row feeds the interfaceTypeId getter of ZELIServiceInterface. Static members are inherited,
// so a derived interface that does not use ZEL_INTERFACE_TYPE with a row of its own would report
// this key and identifier as its own.
inline constexpr ZELInterfaceIdEntry ZEL_ZELIService{"ZEL.ZELIService", 0x2f3e0c2315203494ULL,
                                                     0x97dd8c68fad5821eULL};
// Each constant is named after its key with the dots turned into underscores:
// "ZEL.EOM.IEOMAssemblyRep" becomes ZEL_EOM_IEOMAssemblyRep. Only the key string reaches the type
// record, so a typing error in it is not caught by the compiler.
inline constexpr ZELInterfaceIdEntry ZEL_EOM_IEOMAssemblyRep{
    "ZEL.EOM.IEOMAssemblyRep", 0x39d7fc956a743d00ULL, 0x89ac93dcefaa79d2ULL};
// The two numbers are idFirst and idSecond, in that order. Both are 64-bit integers, so swapping
// them still compiles but yields a different interface identifier.
inline constexpr ZELInterfaceIdEntry ZEL_EOM_IEOMDependencies{
    "ZEL.EOM.IEOMDependencies", 0xd8fbf8f566a43648ULL, 0x84543ac17f73a460ULL};
// The rows are inline so that the whole program shares one object for each of them.
// kAllInterfaceIds is inline too and stores their addresses, which must be the same in every
// source file that includes this header.
inline constexpr ZELInterfaceIdEntry ZEL_EOM_IEOMDependencyManager{
    "ZEL.EOM.IEOMDependencyManager", 0x3f60b969077f3175ULL, 0xb9523140331050e8ULL};
// Being constexpr, the rows are set before any code runs, so a getter called while other static
// objects are being initialised already finds them filled.
inline constexpr ZELInterfaceIdEntry ZEL_EOM_IEOMInstance{
    "ZEL.EOM.IEOMInstance", 0xe710bc850d77397aULL, 0x8a906b46f122023eULL};
// This key is also the beginning of the next one, "ZEL.EOM.IEOMObjectFactory", so keys have to be
// compared whole and not by prefix. The leading zero in the first half only keeps the literal at
// sixteen digits.
inline constexpr ZELInterfaceIdEntry ZEL_EOM_IEOMObject{"ZEL.EOM.IEOMObject", 0x0ed91838164f3111ULL,
                                                        0xa17624d6083d3df8ULL};
inline constexpr ZELInterfaceIdEntry ZEL_EOM_IEOMObjectFactory{
    "ZEL.EOM.IEOMObjectFactory", 0xa2d1d8b2bb883e00ULL, 0x82b31b4223aee3c5ULL};
// makeInterfaceTypeId copies the key into a std::string, so a row needs a non-null,
// zero-terminated key; the two halves are copied unchanged and the new record is marked as not
// owned.
inline constexpr ZELInterfaceIdEntry ZEL_EOM_IEOMPart{"ZEL.EOM.IEOMPart", 0xe6882e0414cd3c55ULL,
                                                      0xb5071e1a62e7b15eULL};
inline constexpr ZELInterfaceIdEntry ZEL_EOM_IEOMUndoRedo{
    "ZEL.EOM.IEOMUndoRedo", 0x17413891a49b3cd5ULL, 0x95d219ed5aa77554ULL};
// The key has one more segment than its neighbours, and that segment appears in the constant's
// name as well.
inline constexpr ZELInterfaceIdEntry ZEL_Framework_Logger_ZELILogger{
    "ZEL.Framework.Logger.ZELILogger", 0x9ec44d40cee83057ULL, 0x8c6b5947e1afddedULL};
// After the first row, the table runs in byte order of the keys: "ZEL.Framework.Logger.ZELILogger"
// comes before this one because L sorts before Z. ZEL.ZELIService stands outside that order, at
// the front.
inline constexpr ZELInterfaceIdEntry ZEL_Framework_ZELIConfiguration{
    "ZEL.Framework.ZELIConfiguration", 0x527e71584c84314eULL, 0x8ce830da1dc5e4fcULL};
inline constexpr ZELInterfaceIdEntry ZEL_Framework_ZELIConfigurationManager{
    "ZEL.Framework.ZELIConfigurationManager", 0xdcb155eb2ca93ca1ULL, 0x9cf18e45b9b8167dULL};
inline constexpr ZELInterfaceIdEntry ZEL_Framework_ZELIEventListener{
    "ZEL.Framework.ZELIEventListener", 0xe56f791d56413006ULL, 0xaecaf649d26394e9ULL};
// An identifier is what castTo receives, split in the same two halves as ZELUuid128. If a half
// here differs from the host's value, the cast asks for another interface and can be refused with
// code 1.
inline constexpr ZELInterfaceIdEntry ZEL_Framework_ZELIEventManager{
    "ZEL.Framework.ZELIEventManager", 0xb9a3449fea7938c4ULL, 0xa76e5da3c1a834d2ULL};
inline constexpr ZELInterfaceIdEntry ZEL_Framework_ZELIServiceProvider{
    "ZEL.Framework.ZELIServiceProvider", 0x75411b72e6683d45ULL, 0x96ec37fdc7862eecULL};
inline constexpr ZELInterfaceIdEntry ZEL_Framework_ZELITextTranslationTable{
    "ZEL.Framework.ZELITextTranslationTable", 0xe6e4beab03dc3c25ULL, 0xb89713f3fb2455dfULL};
inline constexpr ZELInterfaceIdEntry ZEL_PersistenceFW_CAEData_IAssembly{
    "ZEL.PersistenceFW.CAEData.IAssembly", 0x1f189831c039315fULL, 0x8c60715881a2b508ULL};
inline constexpr ZELInterfaceIdEntry ZEL_PersistenceFW_CAEData_IContainer{
    "ZEL.PersistenceFW.CAEData.IContainer", 0x34ad06b63d273ba1ULL, 0x91734d3248f970c0ULL};
// The const list and the plain list below have separate identifiers, so a handle's record for one
// does not stand for the other.
inline constexpr ZELInterfaceIdEntry ZEL_PersistenceFW_CAEData_IEntityReferenceConstList{
    "ZEL.PersistenceFW.CAEData.IEntityReferenceConstList", 0x23b1527ebcd736e6ULL,
    0x8edca8c553de4ee6ULL};
inline constexpr ZELInterfaceIdEntry ZEL_PersistenceFW_CAEData_IEntityReferenceList{
    "ZEL.PersistenceFW.CAEData.IEntityReferenceList", 0x396ce07390a23abcULL, 0xb3d9f1ec0109e0f1ULL};
inline constexpr ZELInterfaceIdEntry ZEL_PersistenceFW_CAEData_IEntityReferenceListFactory{
    "ZEL.PersistenceFW.CAEData.IEntityReferenceListFactory", 0x248de9d4cd193b92ULL,
    0xb4a7eca4d5ca1ffbULL};
inline constexpr ZELInterfaceIdEntry ZEL_PersistenceFW_CAEData_IModel{
    "ZEL.PersistenceFW.CAEData.IModel", 0xa1b1183d408435fcULL, 0xae74c0f203e3943eULL};
// Upper case sorts before lower case in this order, which puts IPFW ahead of IPart.
inline constexpr ZELInterfaceIdEntry ZEL_PersistenceFW_CAEData_IPFW{
    "ZEL.PersistenceFW.CAEData.IPFW", 0xa55cd727698634afULL, 0xa721447bd4437a4eULL};
inline constexpr ZELInterfaceIdEntry ZEL_PersistenceFW_CAEData_IPart{
    "ZEL.PersistenceFW.CAEData.IPart", 0xa1e6a7625a563060ULL, 0x93324eab05051d44ULL};
inline constexpr ZELInterfaceIdEntry ZEL_PersistenceFW_CAEData_IPersistenceSession{
    "ZEL.PersistenceFW.CAEData.IPersistenceSession", 0x514b4e640486311bULL, 0xae9f89571bc18ed0ULL};
inline constexpr ZELInterfaceIdEntry ZEL_PersistenceFW_CAEData_IPersistentObject{
    "ZEL.PersistenceFW.CAEData.IPersistentObject", 0x2d675fc4c1bf39b5ULL, 0xbacecd4e50221f47ULL};
inline constexpr ZELInterfaceIdEntry ZEL_PersistenceFW_CAEData_IProject{
    "ZEL.PersistenceFW.CAEData.IProject", 0x3559e30b20593befULL, 0xbb8be65f2c97b36fULL};
// From here on the keys start with "orvo.", yet the constants stay in ZEL::InterfaceIds; the
// prefix is only part of their names, and no orvo namespace is opened.
inline constexpr ZELInterfaceIdEntry orvo_kelda_appfw_ICmdCommand{
    "orvo.kelda.appfw.ICmdCommand", 0x14aeafaea7a03b47ULL, 0x8351a051f34471d6ULL};
inline constexpr ZELInterfaceIdEntry orvo_kelda_appfw_ICmdProcessor{
    "orvo.kelda.appfw.ICmdProcessor", 0xd889d765f19839a7ULL, 0x8192a2db9e93e6dfULL};
// IEntRef and the three longer IEntRef names come before IEntity, since the capital R sorts before
// the small i.
inline constexpr ZELInterfaceIdEntry orvo_kelda_appfw_IEntRef{
    "orvo.kelda.appfw.IEntRef", 0xb6d9f9a25d03392eULL, 0x9099d7c1a989d0e1ULL};
inline constexpr ZELInterfaceIdEntry orvo_kelda_appfw_IEntRefContainerFactory{
    "orvo.kelda.appfw.IEntRefContainerFactory", 0x0f0e53197d813fd3ULL, 0x9d1c5078d0f01767ULL};
inline constexpr ZELInterfaceIdEntry orvo_kelda_appfw_IEntRefContentIterator{
    "orvo.kelda.appfw.IEntRefContentIterator", 0x88ff6e7b04b63bc6ULL, 0x8f06fc504310a4ceULL};
inline constexpr ZELInterfaceIdEntry orvo_kelda_appfw_IEntRefList{
    "orvo.kelda.appfw.IEntRefList", 0x405a2bf33eaf38b5ULL, 0x81e2466eb876d2bfULL};
inline constexpr ZELInterfaceIdEntry orvo_kelda_appfw_IEntity{
    "orvo.kelda.appfw.IEntity", 0x6040592948cf3822ULL, 0x9fdf71dd8aaf61e3ULL};
// A row costs no allocation by itself; a record is made from it only when the getter of a class
// that names the row is first called, and it then lives as long as the process.
inline constexpr ZELInterfaceIdEntry orvo_kelda_appfw_IFrameworkAccess{
    "orvo.kelda.appfw.IFrameworkAccess", 0xa3296e34cbbc3af3ULL, 0x923729dbd108bf25ULL};
inline constexpr ZELInterfaceIdEntry orvo_kelda_appfw_IInterfaceAdapterManager{
    "orvo.kelda.appfw.IInterfaceAdapterManager", 0x18bb09cff69e343dULL, 0xa1126ec332c2681bULL};
inline constexpr ZELInterfaceIdEntry orvo_kelda_appfw_IPlugin{
    "orvo.kelda.appfw.IPlugin", 0x0b8093e84c043336ULL, 0x865188d394963dabULL};
inline constexpr ZELInterfaceIdEntry orvo_kelda_appfw_IProductInfo{
    "orvo.kelda.appfw.IProductInfo", 0x2d5535c392f23b28ULL, 0xbf48e7bae14f36e1ULL};
inline constexpr ZELInterfaceIdEntry orvo_kelda_appfw_IRootManager{
    "orvo.kelda.appfw.IRootManager", 0x14748e49495a390aULL, 0x85b5f44772f456baULL};
inline constexpr ZELInterfaceIdEntry orvo_kelda_appfw_ISelectionManager{
    "orvo.kelda.appfw.ISelectionManager", 0x386cc52e9cf23505ULL, 0xacde12753b448dacULL};
inline constexpr ZELInterfaceIdEntry orvo_kelda_appfw_IURCommand{
    "orvo.kelda.appfw.IURCommand", 0x70e02036969f3da4ULL, 0x8f54a618dae83032ULL};
inline constexpr ZELInterfaceIdEntry orvo_kelda_appfw_ZELIAppExecutive{
    "orvo.kelda.appfw.ZELIAppExecutive", 0x30253cc3b7043299ULL, 0x947a26ba13804dd9ULL};
inline constexpr ZELInterfaceIdEntry orvo_kelda_appfw_ZELIGuiExecutive{
    "orvo.kelda.appfw.ZELIGuiExecutive", 0x30c09d3660f13054ULL, 0x82c0af44856ae4eeULL};
inline constexpr ZELInterfaceIdEntry orvo_kelda_appfw_ZELIInvoker{
    "orvo.kelda.appfw.ZELIInvoker", 0x13a01956d9ff3d2bULL, 0x82d99e6b6ec41aaeULL};
// The broker and its factory are two interfaces with unrelated identifiers; neither can be derived
// from the other, so both rows are needed.
inline constexpr ZELInterfaceIdEntry orvo_kelda_appfw_ZELITransactionBroker{
    "orvo.kelda.appfw.ZELITransactionBroker", 0xeb5789a5c03e33dbULL, 0xa60d8d3af09065efULL};
inline constexpr ZELInterfaceIdEntry orvo_kelda_appfw_ZELITransactionBrokerFactory{
    "orvo.kelda.appfw.ZELITransactionBrokerFactory", 0xb03e93a4cfcb3ebdULL, 0x8de7d81d67fcc0c5ULL};
inline constexpr ZELInterfaceIdEntry orvo_kelda_appfw_ZELITrashBin{
    "orvo.kelda.appfw.ZELITrashBin", 0x6ed4097f20733598ULL, 0xa86b5ab37c3abefaULL};
inline constexpr ZELInterfaceIdEntry orvo_kelda_appfw_ZELITrashBinFactory{
    "orvo.kelda.appfw.ZELITrashBinFactory", 0x2333186755873b1cULL, 0xba1e11aeeecbf9f8ULL};
// With a new key group the order still holds: "orvo.kelda.plugin" follows "orvo.kelda.appfw". A
// row added in between belongs at the matching place in kAllInterfaceIds too.
inline constexpr ZELInterfaceIdEntry orvo_kelda_plugin_baseplugin_ZELIModelManagement{
    "orvo.kelda.plugin.baseplugin.ZELIModelManagement", 0xc5bad093f71e3818ULL,
    0x9ee6f12a90e888a9ULL};
inline constexpr ZELInterfaceIdEntry orvo_kelda_plugin_shell_IGetManagers{
    "orvo.kelda.plugin.shell.IGetManagers", 0x81d0c8ede4a33892ULL, 0xb55ca34103598a69ULL};
inline constexpr ZELInterfaceIdEntry orvo_kelda_plugin_shell_IViewport{
    "orvo.kelda.plugin.shell.IViewport", 0x77aedc6dd7c43a13ULL, 0xa15d95ee4b32fdabULL};
// The last row is also the last pointer in kAllInterfaceIds, at index 51 when counting from 0. The
// array takes its length from its initialiser, so a new row without a pointer there compiles, but
// code that walks the array never sees it.
inline constexpr ZELInterfaceIdEntry orvo_kelda_plugin_shell_IViewportManager{
    "orvo.kelda.plugin.shell.IViewportManager", 0xcc65bcd3908a3fc3ULL, 0x8243c8084490fa4fULL};

// Every entry above, in table order.
inline constexpr const ZELInterfaceIdEntry* kAllInterfaceIds[] = {
    &ZEL_ZELIService,
    &ZEL_EOM_IEOMAssemblyRep,
    &ZEL_EOM_IEOMDependencies,
    &ZEL_EOM_IEOMDependencyManager,
    &ZEL_EOM_IEOMInstance,
    &ZEL_EOM_IEOMObject,
    &ZEL_EOM_IEOMObjectFactory,
    &ZEL_EOM_IEOMPart,
    &ZEL_EOM_IEOMUndoRedo,
    &ZEL_Framework_Logger_ZELILogger,
    &ZEL_Framework_ZELIConfiguration,
    &ZEL_Framework_ZELIConfigurationManager,
    &ZEL_Framework_ZELIEventListener,
    &ZEL_Framework_ZELIEventManager,
    &ZEL_Framework_ZELIServiceProvider,
    &ZEL_Framework_ZELITextTranslationTable,
    &ZEL_PersistenceFW_CAEData_IAssembly,
    &ZEL_PersistenceFW_CAEData_IContainer,
    &ZEL_PersistenceFW_CAEData_IEntityReferenceConstList,
    &ZEL_PersistenceFW_CAEData_IEntityReferenceList,
    &ZEL_PersistenceFW_CAEData_IEntityReferenceListFactory,
    &ZEL_PersistenceFW_CAEData_IModel,
    &ZEL_PersistenceFW_CAEData_IPFW,
    &ZEL_PersistenceFW_CAEData_IPart,
    &ZEL_PersistenceFW_CAEData_IPersistenceSession,
    &ZEL_PersistenceFW_CAEData_IPersistentObject,
    &ZEL_PersistenceFW_CAEData_IProject,
    &orvo_kelda_appfw_ICmdCommand,
    &orvo_kelda_appfw_ICmdProcessor,
    &orvo_kelda_appfw_IEntRef,
    &orvo_kelda_appfw_IEntRefContainerFactory,
    &orvo_kelda_appfw_IEntRefContentIterator,
    &orvo_kelda_appfw_IEntRefList,
    &orvo_kelda_appfw_IEntity,
    &orvo_kelda_appfw_IFrameworkAccess,
    &orvo_kelda_appfw_IInterfaceAdapterManager,
    &orvo_kelda_appfw_IPlugin,
    &orvo_kelda_appfw_IProductInfo,
    &orvo_kelda_appfw_IRootManager,
    &orvo_kelda_appfw_ISelectionManager,
    &orvo_kelda_appfw_IURCommand,
    &orvo_kelda_appfw_ZELIAppExecutive,
    &orvo_kelda_appfw_ZELIGuiExecutive,
    &orvo_kelda_appfw_ZELIInvoker,
    &orvo_kelda_appfw_ZELITransactionBroker,
    &orvo_kelda_appfw_ZELITransactionBrokerFactory,
    &orvo_kelda_appfw_ZELITrashBin,
    &orvo_kelda_appfw_ZELITrashBinFactory,
    &orvo_kelda_plugin_baseplugin_ZELIModelManagement,
    &orvo_kelda_plugin_shell_IGetManagers,
    &orvo_kelda_plugin_shell_IViewport,
    &orvo_kelda_plugin_shell_IViewportManager,
};

}  // namespace InterfaceIds
}  // namespace ZEL
