/*
 * Builds an object group from parsed map data and answers lookups by name. `create` boxes each
 * text in a String and makes one Dictionary per object, and `objectNamed` later walks these in the
 * order they were added.
 */
#include "engine/TMXObjectGroup.h"

#include "engine/Array.h"
#include "engine/Dictionary.h"
#include "engine/String.h"
#include "engine/TMXMapReader.h"

namespace eng {

TMXObjectGroup::TMXObjectGroup() : properties_(Dictionary::create()), objects_(Array::create()) {
    // The group keeps its own reference to both collections until the destructor gives it back.
    properties_->retain();
    objects_->retain();
}

TMXObjectGroup::~TMXObjectGroup() {
    properties_->release();
    objects_->release();
}

TMXObjectGroup* TMXObjectGroup::create(const TMXObjectGroupInfo& info) {
    TMXObjectGroup* group = new TMXObjectGroup;
    group->name_ = info.name;
    group->offset_ = info.offset;
    for (const auto& p : info.properties) group->properties_->setObject(String::create(p.second), p.first);
    for (const TMXProperties& values : info.objects) {
        Dictionary* object = Dictionary::create();
        for (const auto& v : values) object->setObject(String::create(v.second), v.first);
        group->objects_->addObject(object);
    }
    group->autorelease();
    return group;
}

String* TMXObjectGroup::propertyNamed(const std::string& name) const {
    return dynamic_cast<String*>(properties_->objectForKey(name));
}

Dictionary* TMXObjectGroup::objectNamed(const std::string& name) const {
    for (Ref* item : *objects_) {
        auto* object = static_cast<Dictionary*>(item);
        // An object with no "name" entry gives null here and is skipped, so even a search for an
        // empty name doesn't match it.
        auto* value = dynamic_cast<String*>(object->objectForKey("name"));
        if (value && value->getString() == name) return object;
    }
    return nullptr;
}

}  // namespace eng
