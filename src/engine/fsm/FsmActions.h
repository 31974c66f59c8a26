#pragma once
// The engine's built-in actions, registered by name in the type registry:
//
//   WaitSeconds      {"seconds": 1.5, "realTime": false, "event": "DONE"}   finishes (and sends
//                    the event, if any) once that much game (or real) time has passed
//   SendEvent        {"event": "NEXT", "to": "storyboard"}   to its own machine, or to the
//                    machine on the named object ("machine" picks one of several)
//   SetVariable      {"variable": "code", "value": 3, "everyFrame": false}
//   ReturnToPrevious {}   back to the state that was active before this one
//   StartObject, QuitObject, KillObject   {"name": "hud", "arg": "ready"}: through the
//                    named-object registry (FsmHosts.h); nothing when there is none
//   PlayAnimation    {"state": "aimReady", "target": "model"}: on the named object, an object
//                    variable ({"var": ...}) or the machine's own object; through the animation
//                    host (FsmHosts.h), nothing when there is none
//   LoadScene        {"scene": "titleScene", "event": "LOADED", "failEvent": "LOADFAILED"}:
//                    loads asynchronously and finishes once the scene is in
//
// Values may be literals or {"var": name} wherever a parameter takes a value.

namespace eng {

// Registers the actions above (and the FsmAction base); safe to call again. Graph loading
// calls it.
void registerFsmActions();

}  // namespace eng
