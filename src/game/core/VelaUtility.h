#pragma once
// Small operations shared by the whole game: number and time texts, list helpers, the string
// codes of the content tables, placing scene objects and reversible scrambling of numbers held
// in memory.
// Bad arguments (a modulus or window that is not positive, a bad regular expression) throw
// std::invalid_argument or eng::RegexError; malformed text never throws (see each operation).

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>

#include "engine/base/DateTime.h"
#include "engine/reflect/Invoke.h"
#include "engine/reflect/ObjectStream.h"
#include "game/core/VelaPair.h"

namespace eng {
class Component;
class GameObject;
class Transform;
}  // namespace eng

namespace game {

struct VelaUtility {
    // Reference point of the sound gate; never moved, so the gate counts from start-up.
    static inline float sceneStartTime = 0.0f;

    // ---- Numbers (VelaUtilityNumbers.cpp)

    // 1500 -> "1.5K", 2000000 -> "2M" ("m" unless capital); below 1000 one decimal: "999.0".
    static std::string intToSimple(double num, bool capital);
    // 1st, 2nd, 3rd, then "th" for every other number (11th, 21th); upper case when asked.
    static std::string getNumberSeqString(int num, bool highWord);
    static std::string numberToOrdinary(int num, bool capital);
    // The same as rich text: the number (with thousands separators) in color1, the suffix in
    // color2, e.g. "<color=red>1,204</color><color=white>TH</color>".
    static std::string numberToOrdinary(int num, const std::string& color1, const std::string& color2,
                                        bool capital);
    // x modulo m in 0..m-1, also for negative x. Throws std::invalid_argument unless m > 0.
    static int CircularModInt(int x, int m);
    // Where current lies from start (0) to end (1); 1 when they are equal. onlyRightDirection
    // measures from the smaller end; clamp1 limits the result to 0..1.
    static float InverseLerpDouble(double start, double end, double current, bool onlyRightDirection,
                                   bool clamp1);

    // ---- Time (VelaUtilityTime.cpp)

    // "dd:hh:mm" with days, "mm:ss" under an hour, "hh:mm:ss" otherwise, all two digits. A
    // negative span is written as its size after a "-" (the most negative span has no size:
    // std::out_of_range).
    static std::string GetTimeString(eng::TimeSpan span);
    // Writes into builder: "h:" from an hour, "mm:" from a minute, then the seconds of the
    // minute rounded down, as two digits ("10:01", "1:02:05", "59"), with underDotLength
    // decimals (0 to 7, also rounded down; otherwise std::invalid_argument). Negative, NaN and
    // infinite times are written as 0.
    static void GetTimeStringSB(std::string& builder, double seconds, int underDotLength = 0);
    static int GetTimeSeconds(eng::TimeSpan span) { return span.Seconds(); }

    // ---- Collections (VelaUtilityCollections.cpp)

    // Each score's block: 0 for the highest value, counting distinct values downwards
    // (50, 70, 50, 30 -> 1, 0, 1, 2).
    static std::vector<int> GetRankBlock(const std::vector<int>& scores);
    template <typename T, typename U>
    static int getIndexOfArray(const std::vector<T>& array, const U& item) {
        for (std::size_t i = 0; i < array.size(); ++i) {
            if (array[i] == item) return static_cast<int>(i);
        }
        return -1;
    }
    static void InitIntArray(std::span<int> array, int value);
    // The element at index modulo the length (negative indices count from the end); nullptr
    // for an absent (null) or empty list.
    template <typename T>
    static const T* getObjectFromList(const std::vector<T>* list, int index) {
        if (!list || list->empty()) return nullptr;
        return &(*list)[static_cast<std::size_t>(CircularModInt(index, static_cast<int>(list->size())))];
    }
    template <typename T>
    static const T* getObjectFromList(const std::vector<T>& list, int index) {
        return getObjectFromList(&list, index);
    }
    // The range [start, end) of a window of windowSize entries around windowPos, kept inside
    // 0..size. Throws std::invalid_argument for a negative size or window size.
    static void GetListWindow(int size, int windowSize, int windowPos, int& start, int& end);

    // ---- Strings (VelaUtilityStrings.cpp)

    // "key value" per pair, the value in <color=colorName> unless colorName is empty, joined
    // with separator.
    static std::string pairToText(const std::vector<VelaStringIntPair>& pairs, const std::string& colorName,
                                  const std::string& separator);
    // "slot12" -> "slot" and 12; -1 without a trailing number or for one beyond int. Every
    // match of the regular expression exceptString is removed first.
    static std::string getPreFixOfNumberdString(const std::string& text,
                                                const std::string& exceptString = "");
    static int getPostFixOfNumberedString(const std::string& text, const std::string& exceptString = "");
    // True when val matches one comma-separated item: "a-b" (a <= val <= b), "-b" (val <= b),
    // "a-" (val >= a) or "a" (equal); whole numbers only, spaces ignored. An item of any other
    // shape ("x", "1-2-3", "-") matches nothing.
    static bool isRangeIn(const std::string& rangeString, int val);
    // Splits at ",", " ", "(" and ")", dropping empty pieces.
    static std::vector<std::string> parseCodeStringToCodeList(const std::string& text);
    // Removes every whole-word occurrence of code (not touching a letter, digit or "_").
    static std::string removeCodeFromString(const std::string& text, const std::string& code);
    // The localization language for the device's language: "france", "german", ... "english".
    static std::string GetLocalLanguage();

    // ---- Random choices in marked-up text (VelaUtilityRandomBlock.cpp)

    // Picks one alternative of a block such as "[a, b, (c d)]": a parenthesised group is one
    // alternative, kept with its parentheses. Draws from the shared generator. "" for a block
    // without alternatives. A "-" alternative is reserved: it stands for "any group" (and for
    // itself in a block without groups).
    static std::string selectFromRandomBlock(const std::string& source);
    // Replaces every block by one of its alternatives, inner blocks first. Text that is not a
    // well-formed block (an unclosed "[", a character outside the code alphabet) stays as it is.
    static std::string parseMarkupStringToCodeString(const std::string& text);

    // ---- Copies

    // An independent copy of a whole stored object (a record, a list of them, a hashtable), made
    // by writing it with the file store's object stream and reading it back. Fields not stored
    // come back at their defaults. Throws eng::StreamError for what the stream cannot hold.
    template <typename T>
    static T DeepCopy(const T& obj) {
        return eng::copyThroughStream(obj);
    }

    // ---- Scene objects (VelaUtilityScene.cpp)

    // setToChild with local position zero, no rotation and scale 1.
    static void setToChild(eng::GameObject& obj, eng::GameObject* parent, bool setToParent = true);
    // Attaches obj under parent (nullptr: the roots of its scene), then sets its local scale,
    // rotation and position. Without setToParent obj goes back under its former parent
    // afterwards, keeping the world placement it got: the parent only served as the frame.
    // A parent that is obj or inside it is a std::invalid_argument. (Interface objects will
    // keep their anchored position and size here once the UI framework gives them one.)
    static void setToChild(eng::GameObject& obj, eng::GameObject* parent, glm::vec3 pos, glm::quat rot,
                           glm::vec3 scale, bool setToParent = true);
    // Activates or deactivates every direct child.
    static void setActiveChild(eng::GameObject& obj, bool active);
    // Activates entry num and deactivates every other one; destroyed entries are skipped, and a
    // num outside the list leaves all of them off.
    static void tabSelect(const std::vector<eng::Ref<eng::GameObject>>& list, int num);
    // The layer of obj and all its descendants; a layer outside 0..31 is a std::out_of_range
    // and changes nothing.
    static void ChangeLayersRecursively(eng::GameObject& obj, int layer);
    // A callable bound to the component's public operation of that name taking no argument
    // (held weakly: calling it once the component is gone fails); none when there is no such
    // operation or no component.
    static std::optional<eng::Delegate> getDelegateVoid(eng::Component* component,
                                                        std::string_view methodName);
    // Moves source to the world x and y of target, keeping its own depth (z).
    static void posMatchXY(eng::Transform& source, const eng::Transform& target);
    // The point on the way from dealer to suffer at the distance attackRadius, but no farther
    // than suffer (and no nearer than dealer). A radius that is not finite is a
    // std::invalid_argument.
    static glm::vec3 getHitPoint(glm::vec3 dealer, glm::vec3 suffer, float attackRadius);

    // ---- Scrambling (VelaUtilityScramble.cpp)
    // Reversible, with a key drawn once per process: for numbers held in memory only, never
    // stored. Floating-point values travel as their scrambled bits, so no NaN pattern can be
    // altered on the way.
    static int encryptInt(int value);
    static int decryptInt(int scrambled);
    static std::uint32_t encryptFloat(float value);
    static float decryptFloat(std::uint32_t scrambled);
    static std::uint64_t encryptDouble(double value);
    static double decryptDouble(std::uint64_t scrambled);
};

}  // namespace game
