package com.android.billingclient.api;

public final class ConsumeParams {
    public static Builder newBuilder() { return new Builder(); }

    public static final class Builder {
        public Builder setPurchaseToken(String token) { return this; }
        public ConsumeParams build() { return new ConsumeParams(); }
    }
}
