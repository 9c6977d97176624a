#pragma once

namespace engine {

// The object a layout file binds a member, a selector or a timeline callback to: the owner the
// caller handed to the reader, or the root node of the document the binding is written in.
enum class BindingTarget { Owner, DocumentRoot };

} // namespace engine
