package com.vantro.tapstack;

/**
 * The way between the app's Java side and the game's native library (libmain.so). The activity
 * offers the SDK's advert-manager object and the Play Billing store once it has made them, and
 * the platform's device facts; the SDK's listeners and the store send their messages through
 * {@link #send}, from any thread, and the game receives them on its main thread at its next
 * frame.
 */
public final class NativeSdkLink {
    private NativeSdkLink() {}

    /** Hands the advert manager to the game, which calls its methods by name. */
    public static native void offer(Object manager);

    /** Hands the coin store to the game, which calls its methods by name. */
    public static native void offerStore(Object store);

    /** Tells the game this install's device id, the model and the app's version. */
    public static native void device(
        String deviceId, String model, String versionName, int versionCode);

    /** Sends a named message with one text to the game. */
    public static native void send(String message, String arg);
}
