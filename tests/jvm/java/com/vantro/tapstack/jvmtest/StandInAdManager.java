package com.vantro.tapstack.jvmtest;

import com.vantro.tapstack.NativeSdkLink;
import java.util.ArrayList;
import java.util.HashMap;
import java.util.HashSet;
import java.util.List;
import java.util.Map;
import java.util.Set;

/**
 * A stand-in for the native SDK's advert-manager class, with the methods the game calls by name
 * in the form the bridge expects: text arguments, no result or a text result. Each call is
 * recorded; a method can be given an answer, made to throw, or made to send messages back to the
 * game from a thread of its own, as the real SDK's listeners do.
 */
public final class StandInAdManager {
    private static final List<String[]> calls = new ArrayList<>();
    private static final Map<String, String> answers = new HashMap<>();
    private static final Map<String, List<String[]>> replies = new HashMap<>();
    private static final Set<String> failing = new HashSet<>();
    private static final List<Thread> senders = new ArrayList<>();

    public String getSMID() { return answered("getSMID"); }
    public void loginWX() { record("loginWX"); }
    public String getFinderDeviceInfo() { return answered("getFinderDeviceInfo"); }
    public void finderAppLog(String memberId) { record("finderAppLog", memberId); }
    public void reyunSetLoginSuccessBusiness(String memberId, String kind) {
        record("reyunSetLoginSuccessBusiness", memberId, kind);
    }
    public void reyunSetRegisterWithAccountID(String memberId, String kind) {
        record("reyunSetRegisterWithAccountID", memberId, kind);
    }
    public void reyunKeyEvent(String eventKey, String json) {
        record("reyunKeyEvent", eventKey, json);
    }
    public void reportRangersAppLogEventMap(String jsonArray) {
        record("reportRangersAppLogEventMap", jsonArray);
    }
    public void report_ad_show(String come, String adType, String adSourceId, String from,
                               String priceInt, String priceStr, String currency) {
        record("report_ad_show", come, adType, adSourceId, from, priceInt, priceStr, currency);
    }
    public void report_ad_click(String come, String adType, String adSourceId, String from) {
        record("report_ad_click", come, adType, adSourceId, from);
    }
    public void showReportAdInfo2Finder(String impressionJson) {
        record("showReportAdInfo2Finder", impressionJson);
    }
    public void vantroEventLog(String sort, String type, String position, String extra) {
        record("vantroEventLog", sort, type, position, extra);
    }
    public void ReceiveAdJustData(String attributionJson) {
        record("ReceiveAdJustData", attributionJson);
    }
    public void showAgreementPermissionPop() { record("showAgreementPermissionPop"); }

    public void init(String appId, String userType, String unitName) {
        record("init", appId, userType, unitName);
    }
    public void initBanner(String unitId) { record("initBanner", unitId); }
    public void initInterstitial(String unitId) { record("initInterstitial", unitId); }
    public void initReward(String unitId) { record("initReward", unitId); }
    public void initNative(String unitId) { record("initNative", unitId); }
    public void loadReward() { record("loadReward"); }
    public String isReadyReward() { return answered("isReadyReward"); }
    public void showReward(String position) { record("showReward", position); }
    public void loadInterstitial(String unitId) { record("loadInterstitial", unitId); }
    public String isReadyInterstitial(String unitId) {
        return answered("isReadyInterstitial", unitId);
    }
    public void showInterstitial(String unitId, String position) {
        record("showInterstitial", unitId, position);
    }
    public void loadBanner() { record("loadBanner"); }
    public String isReadyBanner() { return answered("isReadyBanner"); }
    public void showBanner() { record("showBanner"); }
    public void hideBanner() { record("hideBanner"); }
    public void loadNative(String width, String height) { record("loadNative", width, height); }
    public String isReadyNative() { return answered("isReadyNative"); }
    public void showNative(String x, String y, String width, String height) {
        record("showNative", x, y, width, height);
    }
    public void hideNative() { record("hideNative"); }

    /** Two methods of one name and different argument counts (the bridge tells them apart). */
    public void overloaded(String a) { record("overloaded/1", a); }
    public void overloaded(String a, String b) { record("overloaded/2", a, b); }

    /** Loads a native library for the app's classes, as the activity's System.loadLibrary does. */
    public static void loadLibrary(String path) { System.load(path); }

    /**
     * Gives the game, from a Java thread of its own ("activity"), the device facts, a new
     * advert manager and a new store, as the activity does at its start.
     */
    public static void offerFromThread(String deviceId) throws InterruptedException {
        Thread activity = new Thread(() -> {
            NativeSdkLink.device(deviceId, "Stand-in Phone", "2.3.4", 234);
            NativeSdkLink.offer(new StandInAdManager());
            NativeSdkLink.offerStore(new StandInBillingStore());
        }, "activity");
        activity.start();
        activity.join();
    }

    /** The calls so far, taken out: method, thread name, the arguments' code points, arguments. */
    public static synchronized String[][] takeCalls() {
        String[][] taken = calls.toArray(new String[0][]);
        calls.clear();
        return taken;
    }

    /** Forgets every call, answer, reply and failure (after the senders have finished). */
    public static void reset() throws InterruptedException {
        awaitReplies();
        synchronized (StandInAdManager.class) {
            calls.clear();
            answers.clear();
            replies.clear();
            failing.clear();
        }
    }

    /** The text the method returns from now on ("" until given). */
    public static synchronized void answer(String method, String text) {
        answers.put(method, text);
    }

    /** Makes each later call of the method also send this message, after the earlier ones. */
    public static synchronized void reply(String method, String message, String arg) {
        replies.computeIfAbsent(method, m -> new ArrayList<>()).add(new String[] {message, arg});
    }

    /** Makes the next call of the method throw. */
    public static synchronized void failOnce(String method) { failing.add(method); }

    /** Waits until every message sent back so far has been handed to the game. */
    public static void awaitReplies() throws InterruptedException {
        List<Thread> running;
        synchronized (StandInAdManager.class) {
            running = new ArrayList<>(senders);
            senders.clear();
        }
        for (Thread t : running) t.join();
    }

    /** The text of the given code points (hexadecimal, separated by spaces). */
    public static String fromCodePoints(String hex) {
        if (hex.isEmpty()) return "";
        String[] parts = hex.split(" ");
        int[] points = new int[parts.length];
        for (int i = 0; i < parts.length; ++i) points[i] = Integer.parseInt(parts[i], 16);
        return new String(points, 0, points.length);
    }

    /** The code points of a text in hexadecimal, separated by spaces. */
    public static String codePoints(String text) {
        StringBuilder out = new StringBuilder();
        text.codePoints().forEach(p -> {
            if (out.length() > 0) out.append(' ');
            out.append(Integer.toHexString(p).toUpperCase());
        });
        return out.toString();
    }

    private static String answered(String method, String... args) {
        record(method, args);
        synchronized (StandInAdManager.class) {
            return answers.getOrDefault(method, "");
        }
    }

    /** Records a call (also of the store's stand-in) and sends the method's replies. */
    static void record(String method, String... args) {
        List<String[]> toSend;
        synchronized (StandInAdManager.class) {
            String[] row = new String[args.length + 3];
            row[0] = method;
            row[1] = Thread.currentThread().getName();
            List<String> points = new ArrayList<>();
            for (String arg : args) points.add(codePoints(arg));
            row[2] = String.join(",", points);
            System.arraycopy(args, 0, row, 3, args.length);
            calls.add(row);
            if (failing.remove(method))
                throw new IllegalStateException("stand-in failure in " + method);
            toSend = new ArrayList<>(replies.getOrDefault(method, List.of()));
        }
        if (toSend.isEmpty()) return;
        Thread sender = new Thread(() -> {
            for (String[] message : toSend) NativeSdkLink.send(message[0], message[1]);
        }, "stand-in listener");
        synchronized (StandInAdManager.class) {
            senders.add(sender);
        }
        sender.start();
    }
}
