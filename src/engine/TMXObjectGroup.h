#pragma once
// An object group of a tiled map: its name, offset, properties and objects.
// Each object is a dictionary of boxed texts under the keys TMXMapReader.h
// lists ("name", "type", "x", "y", "width", "height", ... and the object's own
// properties), in the group's order.
#include <string>

#include "engine/Point.h"
#include "engine/Ref.h"

namespace eng {

class Array;
class Dictionary;
class String;
struct TMXObjectGroupInfo;

class TMXObjectGroup : public Ref {
public:
    static TMXObjectGroup* create(const TMXObjectGroupInfo& info);
    ~TMXObjectGroup() override;

    const std::string& getGroupName() const { return name_; }
    // As the file gives it: x to the right, y downwards.
    const Point& getPositionOffset() const { return offset_; }
    Dictionary* getProperties() const { return properties_; }
    String* propertyNamed(const std::string& name) const;
    // Dictionaries, one per object, in file order.
    Array* getObjects() const { return objects_; }
    // The first object with that "name", or null.
    Dictionary* objectNamed(const std::string& name) const;

private:
    TMXObjectGroup();

    std::string name_;
    Point offset_;
    Dictionary* properties_;
    Array* objects_;
};

}  // namespace eng
