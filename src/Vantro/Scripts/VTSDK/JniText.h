#pragma once
#include <string>
#include <string_view>

#include "Vantro/Scripts/VTSDK/JniPlatform.h"

namespace vantro {

// Text between the game (UTF-8) and Java (UTF-16). JNI's own UTF functions speak modified
// UTF-8, which mangles characters beyond U+FFFF (an emoji in a nickname, a rare CJK character),
// so text always crosses as UTF-16 units.
class JniText {
  public:
    // A new local java.lang.String; nullptr with a Java exception pending when the VM is out of
    // memory.
    static jstring ToJava(JNIEnv* env, std::string_view text);
    // The text of a Java string; "" for null, and "" with a Java exception pending when the VM
    // cannot lend the characters.
    static std::string FromJava(JNIEnv* env, jstring text);
};

}  // namespace vantro
