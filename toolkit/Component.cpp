/*
 * Registers each component with its owning form as it is constructed. Property names are qualified
 * with the form and component names, and changes are forwarded to the peer when one is attached.
 */
#include "toolkit/Component.h"

#include "toolkit/Form.h"

namespace twindir::toolkit {

Component::Component(Form& owner, std::string name) : owner_(owner), name_(std::move(name)) {
  owner_.Register(*this);
}

void Component::ListProperties(const PropertyVisitor& visitor) const {
  // For form Form1 and component Button1, property Caption is listed as Form1.Button1.Caption.
  WriteProperties(PropertyWriter(owner_.Name() + "." + name_ + ".", visitor));
}

bool Component::HasIndexedProperty(std::string_view) const { return false; }

void Component::WriteProperties(const PropertyWriter&) const {}

void Component::Notify(Property property) const {
  if (peer_) peer_->Changed(property);
}

}  // namespace twindir::toolkit
