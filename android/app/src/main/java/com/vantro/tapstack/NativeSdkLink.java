package com.vantro.tapstack;

/**
 * The way between the maker's native SDK and the game's native library (libmain.so). The
 * activity offers the SDK's advert-manager object once it has made it; the SDK's listeners send
 * their messages through {@link #send}, from any thread, and the game receives them on its main
 * thread at its next frame.
 */
public final class NativeSdkLink {
    private NativeSdkLink() {}

    /** Hands the advert manager to the game, which calls its methods by name. */
    public static native void offer(Object manager);

    /** Sends a named message with one text to the game. */
    public static native void send(String message, String arg);
}
