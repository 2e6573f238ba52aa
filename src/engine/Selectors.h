#pragma once
// Callback selectors: pointers to member functions of engine objects, called
// on a target object. Make one from a member of any class derived from Ref
// with the matching helper, e.g. `eng::scheduleSelector(&MyLayer::tick)`.

namespace eng {

class Ref;
class Node;

using ScheduleSelector = void (Ref::*)(float dt);
using MenuSelector = void (Ref::*)(Ref* sender);
using ControlSelector = void (Ref::*)(Ref* sender, unsigned int controlEvent);
using CallFuncSelector = void (Ref::*)();
using CallFuncNSelector = void (Ref::*)(Node* node);
using CallFuncNDSelector = void (Ref::*)(Node* node, void* data);
using CallFuncOSelector = void (Ref::*)(Ref* object);

template <class T>
ScheduleSelector scheduleSelector(void (T::*f)(float)) { return static_cast<ScheduleSelector>(f); }
template <class T>
MenuSelector menuSelector(void (T::*f)(Ref*)) { return static_cast<MenuSelector>(f); }
template <class T>
ControlSelector controlSelector(void (T::*f)(Ref*, unsigned int)) { return static_cast<ControlSelector>(f); }
template <class T>
CallFuncSelector callfuncSelector(void (T::*f)()) { return static_cast<CallFuncSelector>(f); }
template <class T>
CallFuncNSelector callfuncNSelector(void (T::*f)(Node*)) { return static_cast<CallFuncNSelector>(f); }
template <class T>
CallFuncNDSelector callfuncNDSelector(void (T::*f)(Node*, void*)) { return static_cast<CallFuncNDSelector>(f); }
template <class T>
CallFuncOSelector callfuncOSelector(void (T::*f)(Ref*)) { return static_cast<CallFuncOSelector>(f); }

}  // namespace eng
