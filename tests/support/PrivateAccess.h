// The tests' one way to private state of the library's classes, which the library's headers do
// not know of: an explicit instantiation may name a private member, and the friend function the
// instantiated class defines hands that member out.
#pragma once

namespace dromla {
namespace testing {

// Hands out the member Member of the tag's Type (a pointer to a static member, or a pointer to
// member) as privateMember(Tag{}). A tag, in this namespace, names the type and declares the
// function:
//
//   struct DomainIdsTag {
//       using Type = std::map<Tab, std::int64_t>*;
//       friend Type privateMember(DomainIdsTag);
//   };
//   template class PrivateAccess<DomainIdsTag, &Helper::m_domainIds>;
//
// Instantiate each member once, in the accessor's source, not in a header.
template <class Tag, typename Tag::Type Member>
class PrivateAccess {
    friend typename Tag::Type privateMember(Tag) { return Member; }
};

}  // namespace testing
}  // namespace dromla
